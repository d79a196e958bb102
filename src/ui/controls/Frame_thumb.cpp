/*
 * TThumb shows either a template it holds directly or one template of a package by index. Texts
 * are set at once, while the button picture can wait for EnsurePicture and be freed by
 * DropPicture. Each drawing goes through WithTemplate, so a package template is lent only for the
 * duration of the draw. An animated stage is built once into bytes and played by a QMovie reading
 * them through a QBuffer. Pointer enter and leave on the picture switch between the two stages.
 * Selection is kept single through the host's LastSelectedThumb, and mouse presses on any part are
 * handled by one event filter.
 */
#include "Frame_thumb.h"
#include "controls/ElidedLines.h"

#include "ButtonPixmap.h"

#include "base/DateTime.h"
#include "base/Translation.h"
#include "controls/Btnimage.h"
#include "controls/GradientArea.h"
#include "controls/Sizes.h"
#include "packages/PackageTypes.h"
#include "templates/LayerTypes.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QMovie>

namespace orvel::ui {

namespace {
constexpr int kPictureWidth = kThumbPictureSize.width();
constexpr int kPictureHeight = kThumbPictureSize.height();
const QColor kBaseColor(0xD3, 0xE5, 0xFA);
const QColor kPictureBack(0xD7, 0xEF, 0xFD);
} // namespace

TThumb::TThumb(TThumbHost* host, QWidget* parent) : QFrame(parent), FHost(host) {
    setFixedSize(kThumbSize);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBaseColor);
    setPalette(pal);

    Gra = new TGradientArea(this);
    // The gradient is inset one pixel, so the frame's own window colour shows as a border around
    // it.
    Gra->setGeometry(1, 1, kThumbSize.width() - 2, kThumbSize.height() - 2);
    Gra->SetGradientStyle(geRectangle);
    PimgBack = new QWidget(this);
    PimgBack->setGeometry(10, 10, kPictureWidth, kPictureHeight);
    PimgBack->setAutoFillBackground(true);
    IMG = new TBtnimage(PimgBack);
    IMG->OnMouseEnter = [this](TBtnimage*) { ShowStage(stActive); };
    IMG->OnMouseLeave = [this](TBtnimage*) { ShowStage(stPasive); };

    const QFont font(QStringLiteral("Tahoma"), 8);
    LBChanged = new QLabel(this);
    LBChanged->setGeometry(8, 133, 204, 14);
    LBDesc = new QLabel(this);
    LBDesc->setGeometry(8, 147, 201, 28);
    LBDesc->setWordWrap(false); // SetDescription breaks the lines itself
    LBDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* label : {LBChanged, LBDesc})
        label->setFont(font);

    // The filter is installed on the frame and every child, so a click anywhere on the thumbnail
    // reaches eventFilter.
    for (QWidget* part : std::initializer_list<QWidget*>{this, Gra, PimgBack, IMG, LBChanged, LBDesc})
        part->installEventFilter(this);
    ApplyColors();
}

TThumb::~TThumb() {
    // The host's pointer is cleared so that it never refers to a destroyed thumbnail.
    if (FHost && FHost->LastSelectedThumb == this) FHost->LastSelectedThumb = nullptr;
}

TEasyButon* TThumb::Template() const {
    // A held template takes precedence; otherwise the package is asked for template FIndex. The
    // result is nullptr when neither is set.
    return FTemplate ? FTemplate : (FPackage ? FPackage->Templates(FIndex) : nullptr);
}

void TThumb::SetTemplate(TEasyButon* templ, bool drawNow) {
    FTemplate = templ;
    // Clearing the package makes HasTemplate depend only on `templ`.
    FPackage = nullptr;
    FIndex = -1;
    FPictureDrawn = false;
    // Animations prepared for the template shown before must not play for this one
    // (the movie reads the prepared bytes, so it stops first).
    StopMovie();
    FAnimationPrepared = {false, false};
    FAnimation = {};
    // With a null template the labels keep their old texts and nothing is drawn.
    if (!templ) return;
    const QDateTime updated = DateTimeFromTDateTime(templ->TimeUpdated());
    const QString when = QLocale().toString(updated, QLocale::ShortFormat);
    LBChanged->setText(when);
    LBChanged->setProperty("hint",
                           Translate(QStringLiteral("Last updated ")) + when); // a hint, never a tooltip
    SetDescription(templ->ButtonDesc());
    LastStage = stPasive;
    if (drawNow) DrawStage(stPasive);
}

void TThumb::SetPackageTemplate(const TPackage* package, int index, bool drawNow) {
    SetTemplate(nullptr);
    // An invalid package or index leaves the thumbnail without a template, because
    // SetTemplate(nullptr) has already run.
    if (!package || index < 0 || index >= package->Count()) return;
    FPackage = package;
    FIndex = index;
    const QString when =
        QLocale().toString(DateTimeFromTDateTime(package->TemplateTimeUpdated(index)), QLocale::ShortFormat);
    LBChanged->setText(when);
    LBChanged->setProperty("hint", Translate(QStringLiteral("Last updated ")) + when);
    SetDescription(package->TemplateDescription(index));
    LastStage = stPasive;
    if (drawNow) DrawStage(stPasive);
}

// Returns false, without calling `use`, when there is neither a template nor a package, or when
// the package does not lend the template.
bool TThumb::WithTemplate(const std::function<void(TEasyButon&)>& use) const {
    if (FTemplate) {
        use(*FTemplate);
        return true;
    }
    return FPackage && FPackage->LendTemplate(FIndex, use);
}

namespace {
// A stage plays as an animation only when its animate flag is set and its GIF size is positive.
bool StageAnimated(const TEasyButon& t, TStage stage) {
    const bool flag = stage == stPasive ? t.AnimatePicturePasive() : t.AnimatePictureActive();
    const int32_t size = stage == stPasive ? t.PictureGIFSizePasive() : t.PictureGIFSizeActive();
    return flag && size > 0;
}
} // namespace

void TThumb::DrawStage(TStage stage) {
    WithTemplate([&](TEasyButon& templ) { DrawStageOf(templ, stage); });
}

void TThumb::DrawStageOf(TEasyButon& templ, TStage stage) {
    // Negative template sizes are treated as 0 for the placement below.
    const int w = std::max(0, templ.Width()), h = std::max(0, templ.Height());
    ++FDrawCount;
    FPictureDrawn = true;
    if (StageAnimated(templ, stage)) {
        // The animation is built once per stage and played from memory afterwards.
        if (!FAnimationPrepared[stage]) {
            templ.PrepareAnimatedPreview(stage);
            FAnimation[stage] = templ.PreviewAnimatedGif(stage);
            FAnimationPrepared[stage] = true;
        }
        // Empty bytes, from a failed preparation, fall through to the static picture. The prepared
        // flag stays set, so the preparation is not tried again until FullRepaint, SetTemplate or
        // DropPicture resets it.
        if (!FAnimation[stage].isEmpty()) {
            StopMovie();
            // The buffer reads FAnimation[stage] in place, which is why the movie is stopped
            // before those bytes are cleared. Giving the buffer to the movie as a child deletes it
            // together with the movie.
            auto* buffer = new QBuffer(&FAnimation[stage]);
            FMovie = new QMovie(buffer, QByteArray("gif"), this);
            buffer->setParent(FMovie);
            IMG->setMovie(FMovie);
            FMovie->start();
            // Centres the button in the picture area; for example, a 40-pixel-wide button in a
            // 100-pixel area starts at 50 − 20 = 30.
            IMG->setGeometry(kPictureWidth / 2 - w / 2, kPictureHeight / 2 - h / 2, w, h);
            return;
        }
    }
    StopMovie();
    Bitmap rendered; // the picture keeps what it needs
    // Drawn for the screen's pixels: sharp on a high-density screen.
    IMG->setPixmap(RenderButtonPixmap(templ, stage, rendered, IMG->devicePixelRatioF()));
    IMG->setGeometry(kPictureWidth / 2 - w / 2, kPictureHeight / 2 - h / 2, w, h);
}

void TThumb::StopMovie() {
    if (!FMovie) return;
    FMovie->stop();
    // The label lets go of the movie before the movie is deleted.
    IMG->setMovie(nullptr);
    delete FMovie;
    FMovie = nullptr;
}

void TThumb::EnsurePicture() {
    // Does nothing when a picture is already drawn or there is no template; otherwise it draws the
    // stage last shown.
    if (FPictureDrawn || !HasTemplate()) return;
    DrawStage(LastStage);
}

void TThumb::DropPicture() {
    if (!FPictureDrawn) return;
    StopMovie();
    IMG->setPixmap(QPixmap());
    // The prepared animations are freed as well, so they are built again on the next draw.
    FAnimation = {};
    FAnimationPrepared = {false, false};
    FPictureDrawn = false;
}

void TThumb::ShowStage(TStage stage) {
    if (!HasTemplate() || stage == LastStage) return; // moves within the picture draw nothing
    DrawStage(stage);
    // LastStage changes only after a draw, so leaving and re-entering draws each stage once per
    // switch.
    LastStage = stage;
}

void TThumb::SetDescription(const QString& text) {
    // The number of lines is the label height divided by the line spacing, at least 1; for
    // example, 28 pixels with 14-pixel spacing gives 2 lines.
    const int lines = std::max(1, LBDesc->height() / QFontMetrics(LBDesc->font()).lineSpacing());
    LBDesc->setText(ElidedLines(text, LBDesc->font(), LBDesc->width(), lines));
    LBDesc->setToolTip(text);
}

void TThumb::FullRepaint() {
    FAnimationPrepared = {false, false}; // the template changed: build its animations again
    DrawStage(LastStage);
}

void TThumb::SetSelected(bool selected) {
    // Selecting deselects the host's previous thumbnail and records this one. Deselecting leaves
    // the host's pointer as it is.
    if (selected && FHost) {
        if (FHost->LastSelectedThumb && FHost->LastSelectedThumb != this)
            FHost->LastSelectedThumb->SetSelected(false);
        FHost->LastSelectedThumb = this;
    }
    FSelected = selected;
    ApplyColors();
}

void TThumb::ApplyColors() {
    Gra->SetStartColor(FSelected ? RGB(0x22, 0x91, 0xFF) : RGB(0x7D, 0xD5, 0xFF));
    Gra->SetStopColor(FSelected ? RGB(0x7D, 0xD5, 0xFF) : RGB(0xEA, 0xFF, 0xFF));
    QPalette back = PimgBack->palette();
    back.setColor(QPalette::Window, FSelected ? QColor(Qt::white) : kPictureBack);
    PimgBack->setPalette(back);
    for (QLabel* label : {LBChanged, LBDesc}) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, FSelected ? QColor(Qt::white) : QColor(Qt::black));
        label->setPalette(pal);
    }
}

void TThumb::SetStyle(TThumbStyle style) {
    FStyle = style;
    // In the small style the date label is hidden and the description moves up into its place at
    // 133.
    const int height = style == thsSmall ? kSmallThumbHeight : kThumbSize.height();
    setFixedSize(kThumbSize.width(), height);
    Gra->setGeometry(1, 1, kThumbSize.width() - 2, height - 2);
    LBChanged->setVisible(style == thsNormal);
    LBDesc->move(8, style == thsSmall ? 133 : 147);
}

bool TThumb::eventFilter(QObject* watched, QEvent* event) {
    // `part` is null when the watched object is not a widget.
    auto* part = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A left press selects the thumbnail and then reports it through OnSelected.
        if (mouse->button() == Qt::LeftButton) {
            SetSelected(true);
            if (OnSelected) OnSelected(this);
        } else if (mouse->button() == Qt::RightButton) {
            SetSelected(true); // the menu's commands act on the clicked template
            if (MenuEnabled && FHost)
                if (QMenu* menu = FHost->ThumbContextMenu()) menu->popup(mouse->globalPosition().toPoint());
            if (OnSelected) OnSelected(this);
            if (OnOtherPopupMenu)
                OnOtherPopupMenu(this, part, int(mouse->position().x()), int(mouse->position().y()));
        }
        break;
    }
    case QEvent::MouseButtonDblClick: {
        // When CanDblClick is false, or the button is not the left one, the event passes on.
        // Otherwise it is consumed here, OnSelected is skipped for the picture background, and the
        // host's timer is started.
        if (!CanDblClick || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
        SetSelected(true);
        if (OnSelected && part != PimgBack) OnSelected(this);
        if (FHost) FHost->StartRunNewButtonTimer();
        return true;
    }
    default:
        break;
    }
    // Presses are not consumed, so the watched part still gets them.
    return QFrame::eventFilter(watched, event);
}

} // namespace orvel::ui

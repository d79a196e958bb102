/*
 * Holds a stage's symbol picture at its unscaled size together with the scaled size it is drawn
 * at, and renders it centred into a 99x59 preview bitmap that the label shows. The size spin feeds
 * ApplyPercent, which recomputes the scaled size from the percentage. Code that sets the spin goes
 * through SetSpinQuietly so the held size is not recomputed. SetControls enables the editing
 * widgets only when CanBeEnabled is set and a picture is held. Clicks on the preview pick the
 * transparent colour from what the preview shows.
 */
#include "FramePicture.h"

#include "base/Translation.h"
#include "base/UserMessages.h"
#include "controls/AppCursors.h"
#include "controls/ColorPicker.h"
#include "controls/FrameAlign.h"
#include "shell/AppFolders.h"
#include "templates/PictureFiles.h"
#include "templates/Resample.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

namespace orvel::ui {

namespace {

constexpr int kPreviewWidth = 99;
constexpr int kPreviewHeight = 59;
constexpr TColor kPreviewBackground = RGB(215, 239, 253);

// Halves to the even neighbour, as stored picture sizes were always rounded.
int RoundHalfEven(double value) {
    // nearbyint in the default rounding mode rounds halves to even: 22.5 gives 22 and 7.5 gives 8.
    return int(std::nearbyint(value));
}

// Copies `source` into `target` with its top-left corner at (left, top), clipped.
void Blit(const Bitmap& source, Bitmap& target, int left, int top) {
    // Both loops start at the negated offset, so a negative offset skips the clipped rows and
    // columns, and the loops stop at the target's edge. A 120-wide source at left -11 writes
    // source columns 11 to 109 into target columns 0 to 98.
    for (int y = std::max(0, -top); y < source.height() && top + y < target.height(); ++y)
        for (int x = std::max(0, -left); x < source.width() && left + x < target.width(); ++x)
            target.setPixel(left + x, top + y, source.pixel(x, y));
}

} // namespace

TFRPicture::TFRPicture(QWidget* parent) : QGroupBox(parent) {
    auto* panel = new QWidget(this);
    panel->setFixedSize(kPreviewWidth, kPreviewHeight);
    Im32 = new QLabel(panel);
    Im32->setGeometry(0, 0, kPreviewWidth, kPreviewHeight);
    // The filter turns presses on the preview into PickColorAt calls.
    Im32->installEventFilter(this);

    SBloadBaseBitmap = new QPushButton(QStringLiteral("Load picture..."), this);
    SBClear = new QPushButton(QStringLiteral("Clear"), this);

    FCDialog1 = new TFCDialog(this);
    FCDialog1->SetCaption(QStringLiteral("Transparent color"));
    FCDialog1->SetNasoskaVisible(false);
    FCDialog1->SetDialogEnabled(false);
    FCDialog1->setToolTip(QStringLiteral("To change transparent color click by pipette the picture pixel"));

    FLBSize = new QLabel(QStringLiteral("Size"), this);
    SPSize = new QSpinBox(this);
    SPSize->setRange(1, 100);
    // With a range of 1 to 100, the picture can only be kept or shrunk, never enlarged.
    SPSize->setValue(100);
    SPSize->setSuffix(QStringLiteral(" %"));

    CHBtransparent = new QCheckBox(QStringLiteral("Transparent"), this);
    CHBBlur = new QCheckBox(QStringLiteral("Blur"), this);

    auto* animation = new QGroupBox(QStringLiteral(" Animation "), this);
    CHBAnimate = new QCheckBox(QStringLiteral("Animate"), animation);
    CHBLoop = new QCheckBox(QStringLiteral("Loop"), animation);
    auto* animationLayout = new QVBoxLayout(animation);
    animationLayout->addWidget(CHBAnimate);
    animationLayout->addWidget(CHBLoop);

    FRalign1 = new TFRalign(this);

    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(FLBSize);
    sizeRow->addWidget(SPSize);
    sizeRow->addStretch();
    auto* loadRow = new QHBoxLayout;
    loadRow->addWidget(SBloadBaseBitmap);
    loadRow->addWidget(SBClear);
    loadRow->addStretch();
    auto* checks = new QVBoxLayout;
    checks->addWidget(CHBtransparent);
    checks->addWidget(CHBBlur);
    checks->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addWidget(panel, 0, 0);
    layout->addWidget(FCDialog1, 0, 1, Qt::AlignTop);
    layout->addLayout(loadRow, 1, 0, 1, 2);
    layout->addLayout(sizeRow, 2, 0, 1, 2);
    layout->addLayout(checks, 3, 0);
    layout->addWidget(animation, 3, 1);
    layout->addWidget(FRalign1, 0, 2, 4, 1, Qt::AlignTop);

    connect(SBloadBaseBitmap, &QPushButton::clicked, this, &TFRPicture::SBloadBaseBitmapClick);
    connect(SBClear, &QPushButton::clicked, this, [this] {
        ClearBmp();
        // ClearBmp emits ParametersChanged, and ResetToDefault then resets the remaining settings
        // and emits again.
        ResetToDefault();
    });
    connect(SPSize, &QSpinBox::valueChanged, this, [this](int percent) {
        // FQuiet is set while code moves the spin, so only user changes rescale the picture.
        if (!FQuiet) ApplyPercent(percent);
    });
    for (QCheckBox* box : {CHBtransparent, CHBBlur, CHBAnimate, CHBLoop})
        connect(box, &QCheckBox::clicked, this, [this] { emit ParametersChanged(this); });
    connect(FRalign1, &TFRalign::ParamsChanged, this,
            [this](TFRalign*, TAlignment, TAlignmentTop, int marginLeft, int marginTop) {
                // The margins are recorded from the align frame; the alignment itself is read back
                // from the frame when needed.
                FMargin = {marginLeft, marginTop};
                emit ParametersChanged(this);
            });

    Reset();
    // The animation boxes stay disabled until an animated file is loaded.
    SetAnimationEnabled(false);
}

void TFRPicture::SetPicture(const Bitmap& picture) {
    FPicture = picture;
    // Redraws at the current held size, which SetPicture does not change. SetPictureSize sets that
    // size without touching the spin.
    LoadBMPtoIM32();
}

void TFRPicture::SetPictureSize(int width, int height) {
    FPictureWidth = width;
    FPictureHeight = height;
    LoadBMPtoIM32();
}

void TFRPicture::ApplyPercent(int percent) {
    const float scale = float(double(percent) / 100.0);
    // A zero or negative percentage leaves everything unchanged.
    if (scale <= 0.00001f) return;
    FScale = scale;
    // For example, a 30x10 picture at 75% gives 22.5 and 7.5, which round to 22x8.
    FPictureWidth = RoundHalfEven(double(FPicture.width()) * double(FScale));
    FPictureHeight = RoundHalfEven(double(FPicture.height()) * double(FScale));
    LoadBMPtoIM32();
    emit ParametersChanged(this);
}

void TFRPicture::SetSpinQuietly(int percent) {
    FQuiet = true;
    SPSize->setValue(percent);
    FQuiet = false;
}

void TFRPicture::SetPercentValue() {
    int percent = 100;
    if (IsBmpLoaded()) {
        // From the shorter side, where a pixel of rounding weighs most.
        if (FPicture.height() < FPicture.width())
            percent = RoundHalfEven(double(FPictureHeight) / double(FPicture.height()) * 100.0);
        else
            percent = RoundHalfEven(double(FPictureWidth) / double(FPicture.width()) * 100.0);
    }
    // Always rescale, also when the spin already showed this value, so the
    // held size follows the percentage whatever the spin showed before.
    SetSpinQuietly(percent);
    // Snaps the held size to the whole percentage. A 200x100 picture held 33 high gives 33%, and
    // then 66x33.
    ApplyPercent(SPSize->value());
}

void TFRPicture::LoadBMPtoIM32() {
    // The preview is rebuilt from the background colour on every call, so old content never
    // remains.
    FPreview = Bitmap(kPreviewWidth, kPreviewHeight, kPreviewBackground);
    // Without a picture, or with a zero held size, only the background is shown.
    if (IsBmpLoaded() && FPictureWidth > 0 && FPictureHeight > 0) {
        const Bitmap scaled = ResampleNearest(FPicture, FPictureWidth, FPictureHeight);
        // Centred: a 60x30 scaled picture lands at (49 - 30, 29 - 15), that is (19, 14).
        Blit(scaled, FPreview, kPreviewWidth / 2 - scaled.width() / 2,
             kPreviewHeight / 2 - scaled.height() / 2);
    }
    ShowPreview();
}

void TFRPicture::ShowPreview() {
    Im32->setPixmap(QPixmap::fromImage(FPreview.view().copy()));
    // The pipette cursor appears only while a picture is held.
    if (IsBmpLoaded())
        Im32->setCursor(PipetteCursor());
    else
        Im32->unsetCursor();
}

TColor TFRPicture::TransparentColor() const {
    return FCDialog1->UserColor();
}
void TFRPicture::SetTransparentColor(TColor color) {
    FCDialog1->SetUserColor(color);
}
bool TFRPicture::Transparent() const {
    return CHBtransparent->isChecked();
}
void TFRPicture::SetTransparent(bool on) {
    CHBtransparent->setChecked(on);
}
bool TFRPicture::Blur() const {
    return CHBBlur->isChecked();
}
void TFRPicture::SetBlur(bool on) {
    CHBBlur->setChecked(on);
}
bool TFRPicture::Animate() const {
    return CHBAnimate->isChecked();
}
void TFRPicture::SetAnimate(bool on) {
    CHBAnimate->setChecked(on);
}
bool TFRPicture::Loop() const {
    return CHBLoop->isChecked();
}
void TFRPicture::SetLoop(bool on) {
    CHBLoop->setChecked(on);
}

void TFRPicture::SetAnimationEnabled(bool enabled) {
    CHBAnimate->setEnabled(enabled);
    CHBLoop->setEnabled(enabled);
}

TAlignment TFRPicture::LeftAlign() const {
    return FRalign1->LeftAlign();
}
TAlignmentTop TFRPicture::TopAlign() const {
    return FRalign1->TopAlign();
}

void TFRPicture::SetAlignment(TAlignment left, TAlignmentTop top) {
    FRalign1->SetLeftAlign(left);
    FRalign1->SetTopAlign(top);
}

TPointI TFRPicture::PictureMargin() const {
    return FMargin;
}

void TFRPicture::SetPictureMargin(TPointI margin) {
    FMargin = margin;
    FRalign1->SetMargins(margin.X, margin.Y);
}

void TFRPicture::Reset() {
    FPicture.clear();
    FPictureWidth = 0;
    FPictureHeight = 0;
    FCDialog1->SetUserColor(clWhite);
    // Reset checks Transparent and sets the spin to 100 without rescaling. It leaves the animation
    // boxes, LoadedFile and SourceBmpTRColor as they are.
    CHBtransparent->setChecked(true);
    CHBBlur->setChecked(false);
    SetSpinQuietly(100);
    FScale = 1.0f;
    SetPictureMargin({0, 0});
    SetAlignment(taLeftJustify, alCenter);
    IsAnimatedGif = false;
    IsTRansparent = false;
    LoadBMPtoIM32();
    SetControls();
}

void TFRPicture::ResetToDefault() {
    Reset();
    emit ParametersChanged(this);
}

void TFRPicture::ClearBmp() {
    LoadedFile.clear();
    FPicture.clear();
    FPictureWidth = 0;
    FPictureHeight = 0;
    // Only the picture, file name and animation state are cleared; transparency, blur, alignment
    // and spin keep their values.
    CHBAnimate->setChecked(false);
    CHBLoop->setChecked(false);
    SetAnimationEnabled(false);
    LoadBMPtoIM32();
    SetControls();
    emit ParametersChanged(this);
}

void TFRPicture::CopyFrom(const TFRPicture& source) {
    // One notification for the whole copy: a reset reported on its own would
    // make the window drop this stage's animation before the copy arrives.
    Reset();
    // The source's preview is copied and shown directly instead of being redrawn from the picture.
    FPicture = source.FPicture;
    FPictureWidth = source.FPictureWidth;
    FPictureHeight = source.FPictureHeight;
    FPreview = source.FPreview;
    ShowPreview();
    SetTransparent(source.Transparent());
    SetBlur(source.Blur());
    // Set quietly so the copied held size is not recomputed from the percentage.
    SetSpinQuietly(source.SPSize->value());
    FScale = source.FScale;
    FRalign1->SetMargins(source.FRalign1->MarginLeft(), source.FRalign1->MarginTop());
    // Assigned after SetMargins so the held margin equals the source's whatever the align frame
    // reports.
    FMargin = source.FMargin;
    SetAlignment(source.LeftAlign(), source.TopAlign());
    SetTransparentColor(source.TransparentColor());
    SetAnimate(source.Animate());
    SetLoop(source.Loop());
    SetControls();
    emit ParametersChanged(this);
}

void TFRPicture::RefreshAll() {
    FRalign1->Notify();
}

void TFRPicture::SetControls() {
    // The load button depends only on CanBeEnabled; the other widgets also need a picture.
    SBloadBaseBitmap->setEnabled(CanBeEnabled);
    const bool on = CanBeEnabled && IsBmpLoaded();
    // The animation boxes are not in this list; SetAnimationEnabled handles them.
    for (QWidget* w : std::initializer_list<QWidget*>{SBClear, SPSize, FLBSize, FCDialog1, CHBtransparent,
                                                      CHBBlur, FRalign1})
        w->setEnabled(on);
}

void TFRPicture::SBloadBaseBitmapClick() {
    QFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDirectory(GetClipArtFolder());
    dialog.setNameFilter(Translate(QStringLiteral("Pictures")) +
                         QStringLiteral(" (*.bmp *.gif *.png *.jpg *.jpeg)"));
    // A cancelled dialog changes nothing, so the window is not told either.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    LoadFile(dialog.selectedFiles().constFirst());
    // Emitted after LoadFile whether the load succeeded or failed; only a cancelled dialog skips
    // it.
    emit PictureLoaded(this);
}

bool TFRPicture::LoadFile(const QString& fileName) {
    // Clearing first emits ParametersChanged and makes a failed load end with no picture.
    ClearBmp();
    TColor transparent = clWhite;
    bool animated = false;
    bool canBeTransparent = true;
    const bool ok = LoadPictureFile(FPicture, transparent, fileName, animated, canBeTransparent);
    // The colour and the transparency flag are taken even when loading fails.
    SourceBmpTRColor = transparent;
    IsAnimatedGif = ok && animated;
    IsTRansparent = canBeTransparent;
    if (ok) {
        // A new file starts at 100%, with its held size equal to the file's size.
        SetSpinQuietly(100);
        FScale = 1.0f;
        FPictureWidth = FPicture.width();
        FPictureHeight = FPicture.height();
        LoadBMPtoIM32();
        FCDialog1->SetUserColor(SourceBmpTRColor);
        CHBtransparent->setChecked(IsTRansparent);
        CHBAnimate->setChecked(IsAnimatedGif);
        // Loop is checked together with Animate, and both boxes are enabled only for an animated
        // file.
        CHBLoop->setChecked(IsAnimatedGif);
        SetAnimationEnabled(IsAnimatedGif);
        LoadedFile = fileName;
        emit ParametersChanged(this);
    } else {
        FPicture.clear();
        LoadBMPtoIM32();
        Messages().showMessage(QStringLiteral("Error"), Translate(QStringLiteral("Incorrect file format!")),
                               UserMessages::Icon::Error);
    }
    SetControls();
    return ok;
}

bool TFRPicture::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Im32 && event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        PickColorAt(at.x(), at.y());
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

void TFRPicture::PickColorAt(int x, int y) {
    if (IsBmpLoaded()) {
        // The colour comes from the scaled preview, so a click beside the picture picks the
        // background colour (215, 239, 253). A clInvalid value leaves the colour unchanged.
        const TColor shown = FPreview.pixel(x, y);
        if (shown != clInvalid) SetTransparentColor(shown);
    }
    // Emitted even when no picture is held and nothing changed.
    emit ParametersChanged(this);
}

} // namespace orvel::ui

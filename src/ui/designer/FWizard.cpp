/*
 * A modal dialog that edits one TEasyButon template through pairs of frames, one per stage
 * (passive and active). Each opening method calls PrepareOpening, fills or resets the controls,
 * picks a page and runs ShowModal. The frames then report edits to the *Changed handlers, which
 * write into the template, call SetControls for enabling and limits, redraw the preview and record
 * history with NoteChange. While LockOnChangeControls is set, those handlers return at once, so
 * filling controls from the template does not write back into it.
 */
#include "FWizard.h"

#include "CutLineEditor.h"
#include "FormContrast.h"
#include "FormFontExt.h"
#include "FrameBaseBitmap.h"
#include "FrameColor.h"
#include "FramePicture.h"
#include "FrameText.h"
#include "controls/Btnimage.h"
#include "controls/ButtonPixmap.h"
#include "controls/ColorPicker.h"
#include "controls/EditExNQ.h"
#include "controls/ScrollablePages.h"
#include "controls/Sizes.h"
#include "shell/Configuration.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <cmath>

namespace orvel::ui {

// The link targets offered, and what each writes into the template.
const char* const kTargetCaptions[5] = {
    "none (Orvel determine target automatically according of used built-in HTML template)",
    "_blank (new blank window)", "_top  (top frame)", "_parent (parent frame)", "frame or window by name"};
// Ids 0 .. 3 of the target radio group map to these values. Id 4 (a named frame or window) has no
// entry and takes EDTargetURL's text instead.
const char* const kTargetValues[4] = {"", "_blank", "_top", "_parent"};

TFWizard::TFWizard(QWidget* parent)
    : TTranslatedDialog(parent), FTemplateButton(std::make_unique<TEasyButon>()) {
    setObjectName(QStringLiteral("FWizard"));
    setWindowTitle(QStringLiteral("Create my button or menu"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(800, 640);
    FormContrast = new TFormContrast(this);
    FormFontExt = new TFormFontExt(this);

    // A single-shot timer that delays redrawing an animated preview until edits stop.
    TimerDrawPreview = new QTimer(this);
    TimerDrawPreview->setSingleShot(true);
    TimerDrawPreview->setInterval(300);
    connect(TimerDrawPreview, &QTimer::timeout, this, [this] { DrawPreview(true); });
    // A repeating timer that polls the pointer every 300 ms until LeavePoll sees it leave the
    // preview and stops it.
    TimerLeavePreview = new QTimer(this);
    TimerLeavePreview->setInterval(300);
    connect(TimerLeavePreview, &QTimer::timeout, this, &TFWizard::LeavePoll);

    // SetControls returns at once while SBSaveToDisc is null, so the final SetControls below is
    // the first one that enables anything.
    BuildPages();
    BuildPreview();
    BuildHistoryActions();
    BuildBottomBar();
    TakeUndoKeysFromFields();
    PG->setCurrentIndex(pgButtonMaterial);
    SetControls();
}

TFWizard::~TFWizard() {
    // The collection's thumbnails tell their host when they go, so they go
    // while this window still is one, not later with the other child widgets.
    for (TThumb* thumb : FCollectionThumbs)
        delete thumb;
}

void TFWizard::SetTemplateButton(std::unique_ptr<TEasyButon> templ) {
    // A null template is ignored, so FTemplateButton never becomes empty through this call.
    if (templ) FTemplateButton = std::move(templ);
}

// Any stage other than stActive selects the passive frame; the same holds for the three accessors
// below.
TFRText* TFWizard::TextFrame(TStage stage) const { return stage == stActive ? FRTextActive : FRTextPasive; }
TFRColor* TFWizard::ColorFrame(TStage stage) const { return stage == stActive ? FRColorActive : FRColorPasive; }
TFRPicture* TFWizard::PictureFrame(TStage stage) const { return stage == stActive ? FRPictureActive : FRPicturePasive; }
TFRBaseBitmap* TFWizard::MaterialFrame(TStage stage) const {
    return stage == stActive ? FRBaseBitmapActive : FRBaseBitmapPasive;
}

bool TFWizard::IsPasiveMaterialLoaded() const { return FRBaseBitmapPasive->IsLoaded(); }
bool TFWizard::IsActiveMaterialLoaded() const { return FRBaseBitmapActive->IsLoaded(); }

// ---------------------------------------------------------------- opening

void TFWizard::SetPageVisible(TWizardPage page, bool visible) { PG->setTabVisible(page, visible); }

// Trimming first keeps the padding from growing, since PrepareOpening pads again on every opening.
void TFWizard::PadPageCaptions() {
    // Room for the indicator picture in front of the text.
    for (int i = 0; i < PG->count(); ++i) PG->setTabText(i, PG->tabText(i).trimmed() + QStringLiteral("    "));
}

void TFWizard::PrepareOpening(TModeWizard mode) {
    Mode = mode;
    PadPageCaptions();
    const bool myButton = mode == mdMyButton;
    // In my-button mode the material and resize pages are hidden and only the menu page is shown;
    // every other mode does the reverse.
    SetPageVisible(pgButtonMaterial, !myButton);
    SetPageVisible(pgResizeMethod, !myButton);
    SetPageVisible(pgMenu, myButton);
    const char* caption = mode == mdEditTemplate  ? "Edit template"
                          : mode == mdNewTemplate ? "New button template"
                                                  : "Create my button or menu";
    // The caption depends on the mode, so it is translated here when a dictionary is active and
    // set in English otherwise.
    setWindowTitle(FTranslator->Active() ? FTranslator->Translate(QString::fromLatin1(caption)) : QString::fromLatin1(caption));
    CHBAspectRatio->setChecked(false);
}

// Enabling and the history start are set up before exec, which blocks until the dialog closes.
void TFWizard::ShowModal() {
    SetControls();
    StartHistory();
    exec();
}

void TFWizard::EditTemplate() {
    PrepareOpening(mdEditTemplate);
    TemplateToControls();
    PG->setCurrentIndex(pgButtonMaterial);
    ShowModal();
}

void TFWizard::NewTemplate() {
    PrepareOpening(mdNewTemplate);
    // A fresh template is made before ResetControls, because the resets it triggers write their
    // defaults into FTemplateButton.
    FTemplateButton = std::make_unique<TEasyButon>();
    ResetControls();
    PG->setCurrentIndex(pgButtonMaterial);
    ShowModal();
}

bool TFWizard::NewTemplateOnPicture(const QString& pictureFile) {
    PrepareOpening(mdNewTemplate);
    FTemplateButton = std::make_unique<TEasyButon>();
    ResetControls();
    // Both stages load the same picture. If either load fails, false is returned and the dialog is
    // not shown.
    if (!FRBaseBitmapPasive->LoadFile(pictureFile) || !FRBaseBitmapActive->LoadFile(pictureFile))
        return false;
    PG->setCurrentIndex(pgButtonMaterial);
    ShowModal();
    return true;
}

void TFWizard::CreateMYButton() {
    PrepareOpening(mdMyButton);
    TemplateToControls();
    PG->setCurrentIndex(pgYourText);
    ShowModal();
}

void TFWizard::OpenMenuList() {
    PrepareOpening(mdMyButton);
    RebuildCollectionThumbs(0);
    // With an empty list the current template is kept. Otherwise the template becomes a new
    // TEasyButon assigned from the first entry, not the list's own object.
    if (MenuButtonList.Count() > 0) {
        auto copy = std::make_unique<TEasyButon>();
        copy->Assign(*MenuButtonList.Templates(0));
        FTemplateButton = std::move(copy);
    }
    TemplateToControls();
    PG->setCurrentIndex(pgMenu);
    ShowModal();
}

void TFWizard::showEvent(QShowEvent* event) {
    // This text is fetched on every showing, so it follows the dictionary in use when the dialog
    // opens.
    TranslatedTxtYourFinalButton = FTranslator->Translate(QStringLiteral("Your final button"));
    SetPreviewStage(PreviewStage());
    FRTextPasive->EDText->setFocus();
    // The pages are fitted before the base showEvent, as FitPagesToScreen asks to be called before
    // the window shows.
    FitPagesToScreen(this, PG);
    QDialog::showEvent(event);
}

// ---------------------------------------------------------------- template <-> controls

void TFWizard::TemplateToControls() {
    // Locks out the frames' change handlers while their setters run, so a half-filled set of
    // controls is never written back into the template.
    LockOnChangeControls = true;
    TEasyButon& t = *FTemplateButton;
    // Both stages' settings are copied first and indexed by stage, so stPasive has to be 0 and
    // stActive 1.
    const TStageSettings stages[2] = {t.StageSettings(stPasive), t.StageSettings(stActive)};
        for (TStage stage : {stPasive, stActive}) {
            TFRBaseBitmap* material = MaterialFrame(stage);
            material->ClearBmp();
            material->SetImage(t.Material(stage));
        material->SetTransparentColor(stages[stage].Background);
            material->ArangeComponents();
        }
        for (TStage stage : {stPasive, stActive}) {
        const TStageSettings::TPicture& f = stages[stage].Picture;
            TFRPicture* frame = PictureFrame(stage);
            frame->ClearBmp();
            frame->SetPicture(t.Picture(stage));
        frame->SetTransparentColor(f.Background);
        frame->SetPictureSize(f.Width, f.Height);
            frame->SetPercentValue();
        // Setting the size again after SetPercentValue restores exact width and height that the
        // percentage could have rounded.
        frame->SetPictureSize(f.Width, f.Height); // the percentage must not round the stored size away
        frame->SetTransparent(f.Transparent);
        frame->SetBlur(f.Blur);
        frame->SetLoop(f.Loop);
        frame->SetAnimate(f.Animate);
        frame->SetAlignment(f.Align, f.TopAlign);
        frame->SetPictureMargin(f.Margin);
            frame->SetControls();
        }
        // The cut-line editor always shows the passive stage's bitmap.
        PanelSetCopyLine->SetImage(t.BitmapPasive);
        PanelSetCopyLine->SetCutValues(t.RightCopyPixels(), t.TopCopyPixels());

        // Both limits are cleared before the stored size is written; SetControls, called once the
        // lock is released, sets the real limits.
        SPFinalWidth->MinValue = SPFinalWidth->MaxValue = 0;
        SPFinalHeight->MinValue = SPFinalHeight->MaxValue = 0;
        SPFinalHeight->SetValue(t.Height());
        SPFinalWidth->SetValue(t.Width());
        CHBTransparent->setChecked(t.Transparent());
        if (QAbstractButton* b = RGresizeType->button(int(t.ResizeStyle()))) b->setChecked(true);
        if (QAbstractButton* b = RGResizeConnstraints->button(int(t.ResizeConstraints()))) b->setChecked(true);
        CHBAspectRatio->setChecked(t.SizeAspectRatio());
        SPFinalHeight->setEnabled(!t.SizeAspectRatio());

        for (TStage stage : {stPasive, stActive}) {
        const TStageSettings::TColors& c = stages[stage].Colors;
            TFRColor* frame = ColorFrame(stage);
            frame->ResetToDefault();
            frame->PreviewBitmap = t.Material(stage);
        frame->Contrast = c.Contrast;
        frame->Brightnes = c.Brightness;
        frame->SetColor(c.Color);
        frame->SetRecolorStyle(c.Recolor);
        frame->SetBlur(c.Blur);
        }

        for (TStage stage : {stPasive, stActive}) {
        const TStageSettings::TCaption& c = stages[stage].Caption;
            TFRText* frame = TextFrame(stage);
            frame->SetText(t.Text(stage));
        frame->SetTextStyle(c.Effect);
        frame->SetAlignment(c.Align, c.TopAlign);
        frame->SetTextMargin(c.Margin);
        frame->SetFont(c.Font);
        }

        const QString target = t.TargetURL();
        // Any target not among the four fixed values counts as a frame name. For example, "_top"
        // selects item 2, while "main" stays at item 4 and appears in EDTargetURL.
        int item = 4;
        for (int i = 0; i < 4; ++i)
            if (target == QLatin1String(kTargetValues[i])) item = i;
        RGTargetURL->button(item)->setChecked(true);
        EDTargetURL->setText(item == 4 ? target : QString());
        EDUrl->setText(t.URL());
    LockOnChangeControls = false;
    SetControls();
    // Both stages are marked and redrawn in full, since everything may have changed.
    NedRepaintPasiveStage = NedRepaintActiveStage = true;
    DrawPreview(true);
}

void TFWizard::ResetControls() {
    // The lock covers only the clearing. The frame resets below run unlocked, so their handlers
    // store the defaults.
    LockOnChangeControls = true;
    for (TStage stage : {stPasive, stActive}) {
        MaterialFrame(stage)->ClearBmp();
        PictureFrame(stage)->ClearBmp();
    }
    IMPreview->clear();
    PanelSetCopyLine->SetImage(Bitmap());
    PanelSetCopyLine->SetCutValues(1, 1);
    CHBTransparent->setChecked(true);
    LockOnChangeControls = false;
    // The frames report their resets, so the new template takes these defaults.
    for (TStage stage : {stPasive, stActive}) {
        ColorFrame(stage)->ResetToDefault();
        TextFrame(stage)->ResetToDefault();
        PictureFrame(stage)->ResetToDefault();
    }
    CHBAspectRatio->setChecked(false);
    RGresizeType->button(0)->setChecked(true);
    // Radio buttons and the template are both set here rather than left to a change handler.
    FTemplateButton->SetResizeStyle(rsStretch);
    RGResizeConnstraints->button(2)->setChecked(true);
    FTemplateButton->SetResizeConstraints(rcBoth);
    RGPrevStage->button(0)->setChecked(true);
    // This uses the same 128 that BaseBitmapChanged gives the colour frames when a material
    // arrives.
    FormContrast->TBBrightnes->setValue(128);
    FormContrast->TBContrast->setValue(128);
    // Both stages start with the passive frame's font; the two text handlers then store each
    // frame's full caption settings.
    FTemplateButton->FontPasive = FTemplateButton->FontActive = FRTextPasive->Font();
    TextParametersChanged(FRTextPasive);
    TextParametersChanged(FRTextActive);
    SetControls();
}

void TFWizard::SetPreviewStage(TStage stage) {
    // The button is checked only when it isn't already. The header text then joins the translated
    // title with that button's caption.
    if (QAbstractButton* b = RGPrevStage->button(int(stage)); b && !b->isChecked()) b->setChecked(true);
    DrawPreview(false);
    PHeaderPreview->setText(TranslatedTxtYourFinalButton + QStringLiteral(" - ") + RGPrevStage->button(int(stage))->text());
}

void TFWizard::ShowStageByUser(TStage stage) {
    // ShowStageByUser is for stage changes the user asked for, and records the stage in the
    // history; SetPreviewStage alone leaves the history as it is.
    SetPreviewStage(stage);
    // Undoing back to the present state shows this stage again.
    FHistory.SetShownStage(int(stage));
}

// Id 1 means active. Any other id, including -1 when no button is checked, means passive.
TStage TFWizard::PreviewStage() const { return RGPrevStage->checkedId() == 1 ? stActive : stPasive; }

void TFWizard::BaseBitmapChanged(QWidget* frame) {
    if (LockOnChangeControls) return;
    TEasyButon& t = *FTemplateButton;
    auto* material = static_cast<TFRBaseBitmap*>(frame);
    // The stage is found by pointer, so any frame other than FRBaseBitmapActive counts as passive;
    // the other handlers do the same.
    const TStage stage = frame == FRBaseBitmapActive ? stActive : stPasive;
    t.Material(stage) = material->Image();
    TStageSettings s = t.StageSettings(stage);
    s.Background = material->SourceBmpTRColor;
    t.SetStageSettings(stage, s);
    if (stage == stPasive) t.SetScaleCoef(material->ScaleCoef); // the base material's size is the button's
    TFRColor* color = ColorFrame(stage);
    color->PreviewBitmap = material->Image();
    // A new material puts the colour frame's brightness and contrast back to 128; the template's
    // stored colour settings are not changed here.
    color->Brightnes = 128;
    color->Contrast = 128;
    SetControls();
    RunTimerDrawPreview();
    NoteChange(QStringLiteral("material"));
}

void TFWizard::TextParametersChanged(QWidget* frame) {
    if (LockOnChangeControls) return;
    TEasyButon& t = *FTemplateButton;
    auto* text = static_cast<TFRText*>(frame);
    const TStage stage = frame == FRTextActive ? stActive : stPasive;
    t.SetText(stage, text->Text());
    TStageSettings s = t.StageSettings(stage);
    s.Caption.Margin = text->TextMargin();
    s.Caption.Align = text->LeftAlign();
    s.Caption.TopAlign = text->TopAlign();
    s.Caption.Effect = text->TextStyle();
    s.Caption.Font = text->Font();
    t.SetStageSettings(stage, s);
    // Editing a stage switches the preview to that stage.
    SetPreviewStage(stage);
    SetControls();
    RunTimerDrawPreview();
    NoteChange(QStringLiteral("text"));
}

void TFWizard::ColorParametersChanged(QWidget* frame) {
    if (LockOnChangeControls) return;
    TEasyButon& t = *FTemplateButton;
    auto* color = static_cast<TFRColor*>(frame);
    const TStage stage = frame == FRColorActive ? stActive : stPasive;
    TStageSettings s = t.StageSettings(stage);
    s.Colors = {color->RecolorStyle(), color->Color(), color->Brightnes, color->Contrast, color->Blur()};
    t.SetStageSettings(stage, s);
    SetPreviewStage(stage);
    SetControls();
    RunTimerDrawPreview();
    NoteChange(QStringLiteral("color"));
}

void TFWizard::PictureParametersChanged(QWidget* frame) {
    if (LockOnChangeControls) return;
    TEasyButon& t = *FTemplateButton;
    auto* picture = static_cast<TFRPicture*>(frame);
    const TStage stage = frame == FRPictureActive ? stActive : stPasive;
    t.Picture(stage) = picture->Picture();
    TStageSettings s = t.StageSettings(stage);
    s.Picture = {picture->TransparentColor(),
                 picture->PictureWidth(),
                 picture->PictureHeight(),
                 picture->Transparent(),
                 picture->Blur(),
                 picture->PictureMargin(),
                 picture->LeftAlign(),
                 picture->TopAlign(),
                 picture->Animate(),
                 picture->Loop()};
    t.SetStageSettings(stage, s);
    // An empty picture also drops the stage's GIF picture from the template.
    if (picture->Picture().isEmpty()) t.ClearGIFPicture(stage);
    // Marking the stage makes an animated preview prepare its animation again on the next draw.
    NeedsRepaint(stage) = true;
    SetPreviewStage(stage);
    SetControls();
    RunTimerDrawPreview();
    NoteChange(QStringLiteral("picture"));
}

void TFWizard::SizeParametersChanged() {
    if (LockOnChangeControls) return;
    TEasyButon& t = *FTemplateButton;
    t.SetWidth(SPFinalWidth->Value().toInt());
    // With the aspect ratio kept, the height follows the width through ScaleCoef, rounded to
    // nearest. For example, width 100 and coefficient 0.4 give height 40.
    if (CHBAspectRatio->isChecked())
        t.SetHeight(int(std::nearbyint(t.Width() * t.ScaleCoef())));
    else
        t.SetHeight(SPFinalHeight->Value().toInt());
    t.SetTransparent(CHBTransparent->isChecked());
    t.SetSizeAspectRatio(CHBAspectRatio->isChecked());
    SetControls();
    NedRepaintPasiveStage = NedRepaintActiveStage = true;
    RunTimerDrawPreview();
    NoteChange(QStringLiteral("size"));
}

void TFWizard::LinkChanged() {
    if (LockOnChangeControls) return;
    TEasyButon& t = *FTemplateButton;
    t.SetURL(EDUrl->text());
    const int item = RGTargetURL->checkedId();
    // Ids 0 .. 3 store a fixed value. Id 4, or -1 when nothing is checked, stores EDTargetURL's
    // text.
    t.SetTargetURL(item >= 0 && item < 4 ? QString::fromLatin1(kTargetValues[item]) : EDTargetURL->text());
    SetControls();
    NoteChange(QStringLiteral("link"));
}

// ---------------------------------------------------------------- enabling

void TFWizard::SetControls() {
    if (!SBSaveToDisc) return; // still being built
    // P and A tell whether each stage's material is loaded; B needs both, and nearly every control
    // waits for B.
    const bool P = IsPasiveMaterialLoaded(), A = IsActiveMaterialLoaded(), B = P && A;
    const TEasyButon& t = *FTemplateButton;
    FRBaseBitmapPasive->SetPipetteCursor(P);
    FRBaseBitmapActive->SetPipetteCursor(A);
    for (QAbstractButton* b : RGresizeType->buttons()) b->setEnabled(B);
    for (QAbstractButton* b : RGResizeConnstraints->buttons()) b->setEnabled(B);
    PanelSetCopyLine->setEnabled(B);
    const int constraint = RGResizeConnstraints->checkedId();
    // A vertical-only constraint locks the width, and a horizontal-only one locks the height, as
    // does the aspect ratio. The ratio box itself is offered only when both directions resize.
    SPFinalWidth->setEnabled(B && constraint != rcVertical);
    SPFinalHeight->setEnabled(B && !CHBAspectRatio->isChecked() && constraint != rcHorizontal);
    CHBAspectRatio->setEnabled(B && constraint == rcBoth);
    CHBTransparent->setEnabled(B);
    FRColorPasive->SetContentsEnabled(P);
    FRTextPasive->SetContentsEnabled(P);
    FRColorActive->SetContentsEnabled(A);
    FRTextActive->SetContentsEnabled(A);
    for (QWidget* w : std::initializer_list<QWidget*>{SBCopyTextToPasive, SBCopyTextToActive, SBCopyToColorPasive,
                                                      SBCopyToColorActive, EDUrl, CBSameText})
        w->setEnabled(B);
    for (QAbstractButton* b : RGTargetURL->buttons()) b->setEnabled(B);
    SBCopyPictToActive->setEnabled(B && FRPicturePasive->IsBmpLoaded());
    SBCopyPictTopasive->setEnabled(B && FRPictureActive->IsBmpLoaded());
    for (TStage stage : {stPasive, stActive}) {
        TFRPicture* frame = PictureFrame(stage);
        frame->CanBeEnabled = B;
        frame->SetControls();
        // Animation settings are enabled only when that stage has a GIF of non-zero size.
        frame->SetAnimationEnabled((stage == stPasive ? t.PictureGIFSizePasive() : t.PictureGIFSizeActive()) > 0);
    }
    PanelSetCopyLine->LBCutInfo->setText(QStringLiteral("%1x%2").arg(t.RightCopyPixels()).arg(t.TopCopyPixels()));
    // Export, saving and browser preview need both materials and a callback set by the host.
    SBSaveToDisc->setEnabled(B && bool(OnExportButton));
    SBSaveToPackage->setEnabled(B && bool(OnSaveTemplate));
    SBPreview->setEnabled(B && bool(OnPreviewInBrowser));
    const bool myButton = Mode == mdMyButton;
    PToolMenu->setVisible(myButton);
    EDTargetURL->setEnabled(RGTargetURL->checkedId() == 4 && B);

    // Size limits: the cut lines (or 4) below, the configured width and 250 above.
    SPFinalWidth->MinValue = t.ResizeStyle() == rsCopy ? t.GetMinWidth() : 4;
    SPFinalHeight->MinValue = t.ResizeStyle() == rsCopy ? t.GetMinHeight() : 4;
    SPFinalWidth->MaxValue = AppSettings().MaxButtonWidth;
    SPFinalHeight->MaxValue = kMaxButtonHeight;
    SetCollectionControls();
}

// ---------------------------------------------------------------- preview

void TFWizard::DrawPreview(bool FullRepaint) {
    TEasyButon& t = *FTemplateButton;
    const TStage stage = PreviewStage();
    // Negative sizes are drawn as 0.
    const int w = std::max(0, t.Width()), h = std::max(0, t.Height());
    // The button is centred in the panel and shifted 20 px down. For example, a 300x200 panel with
    // a 100x40 button gives left 100 and top 100.
    const int left = PanelFinalPreview->width() / 2 - w / 2;
    const int top = PanelFinalPreview->height() / 2 - h / 2 + 20;
    IMPreview->setGeometry(left, top, w, h);
    const bool animated = t.StageSettings(stage).Picture.Animate;
    bool& marked = NeedsRepaint(stage);
    if (animated) {
        // The animation is prepared again on a full repaint, when its stage is marked, or when no
        // GIF exists yet; FPreparedAnimations counts each preparation per stage.
        if (FullRepaint || marked || FPreviewGif[stage].isEmpty()) {
            t.PrepareAnimatedPreview(stage);
            FPreviewGif[stage] = t.PreviewAnimatedGif(stage);
            ++FPreparedAnimations[stage];
            marked = false;
        }
        // A new movie is built on every draw. Its buffer is parented to the movie and deleted with
        // it, while the GIF bytes it reads stay in FPreviewGif.
        if (FPreviewMovie) FPreviewMovie->stop();
        delete FPreviewMovie;
        auto* buffer = new QBuffer(&FPreviewGif[stage]);
        FPreviewMovie = new QMovie(buffer, QByteArray("gif"), this);
        buffer->setParent(FPreviewMovie);
        IMPreview->setMovie(FPreviewMovie);
        FPreviewMovie->start();
    } else {
        // Switching to a still picture takes the movie off the label before deleting it.
        if (FPreviewMovie) {
            FPreviewMovie->stop();
            IMPreview->setMovie(nullptr);
            delete FPreviewMovie;
            FPreviewMovie = nullptr;
        }
        IMPreview->setPixmap(RenderButtonPixmap(t, stage, FPreviewBitmap, IMPreview->devicePixelRatioF()));
    }
    IMPreview->setToolTip(FTranslator->Translate(QStringLiteral("URL: ")) + t.URL() + QLatin1Char('\n') +
                          FTranslator->Translate(QStringLiteral("Target: ")) + t.TargetURL());
}

void TFWizard::RunTimerDrawPreview() {
    // A still preview is drawn at once; only an animated one waits for the timer.
    if (!PictureFrame(PreviewStage())->Animate()) {
        DrawPreview(true);
        return;
    }
    // Preparing an animation is slow: a burst of changes gets one, 300 ms after the last.
    TimerDrawPreview->stop();
    TimerDrawPreview->start();
}

void TFWizard::LeavePoll() {
    // The pointer is mapped into the panel's coordinates, the same frame in which DrawPreview
    // places IMPreview.
    const QPoint p = PanelFinalPreview->mapFromGlobal(QCursor::pos());
    const QRect r = IMPreview->geometry();
    // The edges count as inside.
    if (p.x() < r.left() || p.x() > r.left() + r.width() || p.y() < r.top() || p.y() > r.top() + r.height()) {
        EnterToPreviewImage = false;
        TimerLeavePreview->stop();
        // Leaving the image stops the polling and flips the preview to the other stage as a user
        // choice, which the history records.
        ShowStageByUser(PreviewStage() == stPasive ? stActive : stPasive);
    }
}

} // namespace orvel::ui

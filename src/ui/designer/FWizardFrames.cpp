// What the designer does when its settings frames are used: loading
// materials, the cut lines, copying settings between the stages, keeping the
// two captions in step and the advanced font dialog.
#include "FWizard.h"

#include "CutLineEditor.h"
#include "FormFontExt.h"
#include "FrameBaseBitmap.h"
#include "FrameColor.h"
#include "FramePicture.h"
#include "FrameText.h"
#include "base/Translation.h"
#include "base/UserMessages.h"
#include "controls/Btnimage.h"
#include "controls/ColorPicker.h"
#include "controls/EditExNQ.h"

#include <QCheckBox>
#include <QEvent>

namespace orvel::ui {

bool TFWizard::eventFilter(QObject* watched, QEvent* event) {
    if (FilterUndoKeys(event)) return true;
    // The preview stays centred when the panel changes size; nothing is drawn again.
    if (watched == PanelFinalPreview && event->type() == QEvent::Resize && FTemplateButton) {
        // Each size is clamped at 0 before centring. For example, a 300×150 panel and a 100×40
        // button give x = 150 − 50 = 100 and y = 75 − 20 + 20 = 75. The +20 moves the button down
        // past the 20‑pixel header label that BuildPreview puts at the top of the panel.
        const int w = std::max(0, FTemplateButton->Width()), h = std::max(0, FTemplateButton->Height());
        IMPreview->setGeometry(PanelFinalPreview->width() / 2 - w / 2, PanelFinalPreview->height() / 2 - h / 2 + 20, w, h);
    }
    return QDialog::eventFilter(watched, event);
}

// The cut lines go to the middle of the material: values half the size plus one.
static void CenterCutLines(TEasyButon& t, TCutLineEditor* editor, const Bitmap& image) {
    // For example, a 120×40 image gives a top value of 21 and a right value of 61. The editor then
    // receives the template's values, right first and top second, so the editor and the template
    // hold the same numbers.
    t.SetTopCopyPixels(image.height() / 2 + 1);
    t.SetRightCopyPixels(image.width() / 2 + 1);
    editor->SetImage(image);
    editor->SetCutValues(t.RightCopyPixels(), t.TopCopyPixels());
}

void TFWizard::LoadBaseMaterialClick() {
    // THistoryStep raises FHistoryHold on construction and lowers it on destruction. The nested
    // step in AfterBaseMaterialLoaded therefore records nothing itself. NoteChange only runs when
    // this outer step ends, so the load and all its follow‑up changes become one "material" step.
    THistoryStep asOneStep(*this, QStringLiteral("material"));
    FRBaseBitmapPasive->SBloadBaseBitmapClick();
    AfterBaseMaterialLoaded();
}

void TFWizard::AfterBaseMaterialLoaded() {
    THistoryStep asOneStep(*this, QStringLiteral("material"));
    // After a cancelled load the template is left as it was. The steps are still destroyed, so
    // NoteChange still runs.
    if (FRBaseBitmapPasive->Canceled) return;
    TEasyButon& t = *FTemplateButton;
    const Bitmap& image = FRBaseBitmapPasive->Image();
    SPFinalWidth->MinValue = SPFinalWidth->MaxValue = 0;
    SPFinalHeight->MinValue = SPFinalHeight->MaxValue = 0;
    SPFinalWidth->SetValue(image.width());
    SPFinalHeight->SetValue(image.height());
    // The template's size follows the loaded image, and the spin edits are given the same width
    // and height.
    t.SetWidth(image.width());
    t.SetHeight(image.height());
    CenterCutLines(t, PanelSetCopyLine, image);
    // One image serves both stages until a separate mouse-over image is loaded.
    FRBaseBitmapActive->SetImage(image);
    FRBaseBitmapActive->SetTransparentColor(FRBaseBitmapPasive->SourceBmpTRColor);
    FRBaseBitmapActive->ArangeComponents();
    // Both frames are reported, because the mouse‑over frame has just been given the base image
    // and colour as well.
    BaseBitmapChanged(FRBaseBitmapPasive);
    BaseBitmapChanged(FRBaseBitmapActive);
    SetControls();
    RunTimerDrawPreview();
}

void TFWizard::LoadActiveMaterialClick() {
    THistoryStep asOneStep(*this, QStringLiteral("material"));
    FRBaseBitmapActive->SBloadBaseBitmapClick();
    AfterActiveMaterialLoaded();
}

void TFWizard::AfterActiveMaterialLoaded() {
    THistoryStep asOneStep(*this, QStringLiteral("material"));
    if (FRBaseBitmapActive->Canceled) return;
    TEasyButon& t = *FTemplateButton;
    const Bitmap& base = FRBaseBitmapPasive->Image();
    const Bitmap& over = FRBaseBitmapActive->Image();
    // The size check applies only when both stages have an image. On a mismatch the mouse‑over
    // image is removed from the frame and from the template's BitmapActive. Its transparent colour
    // goes back to clWhite, and the base image stays in place.
    if (IsPasiveMaterialLoaded() && IsActiveMaterialLoaded() &&
        (base.width() != over.width() || base.height() != over.height())) {
        Messages().showMessage(Translate(QStringLiteral("Incorect picture size")),
                               Translate(QStringLiteral("Size of pictures must be same!")), UserMessages::Icon::Error);
        FRBaseBitmapActive->ClearBmp();
        t.BitmapActive = Bitmap();
        FRBaseBitmapActive->SetTransparentColor(clWhite);
    }
    SPFinalWidth->MinValue = SPFinalWidth->MaxValue = 0;
    SPFinalHeight->MinValue = SPFinalHeight->MaxValue = 0;
    // The button size always comes from the base image, whichever image was just loaded.
    SPFinalWidth->SetValue(base.width());
    SPFinalHeight->SetValue(base.height());
    t.SetWidth(base.width());
    t.SetHeight(base.height());
    // The cut lines are re‑centred only if a mouse‑over image survived the size check. In that
    // case its size matches the base image.
    if (IsActiveMaterialLoaded()) CenterCutLines(t, PanelSetCopyLine, FRBaseBitmapActive->Image());
    SetControls();
    RunTimerDrawPreview();
}

void TFWizard::CutLinesChanged(int rightCopyPixels, int topCopyPixels) {
    // Returns while LockOnChangeControls is set, so values the window writes into the editor
    // itself are not copied back or recorded.
    if (LockOnChangeControls) return;
    FTemplateButton->SetRightCopyPixels(rightCopyPixels);
    FTemplateButton->SetTopCopyPixels(topCopyPixels);
    // A drag does not redraw the preview; the limits and the label follow.
    SetControls();
    // There is no THistoryStep here. NoteChange merges repeated "cut" changes into one step only
    // while the focus is in a typing field; otherwise each call is a step of its own.
    NoteChange(QStringLiteral("cut"));
}

void TFWizard::PixelBugClick() {
    THistoryStep asOneStep(*this, QStringLiteral("material"));
    Bitmap image = FRBaseBitmapActive->Image();
    const TColor transparent = FRBaseBitmapActive->SourceBmpTRColor;
    // Only the top‑right pixel (x = width − 1, y = 0) is set to the transparent colour. The change
    // is made in the frame's image copy and directly in the template's BitmapActive.
    image.setPixel(image.width() - 1, 0, transparent);
    FRBaseBitmapActive->SetImage(image);
    FTemplateButton->BitmapActive.setPixel(FTemplateButton->BitmapActive.width() - 1, 0, transparent);
}

// The caption's size settings live only in the template (the advanced font
// dialog edits them there); the rest comes over through the text frame.
void TFWizard::CopyText(TStage from, TStage to) {
    THistoryStep asOneStep(*this, QString());
    TEasyButon& t = *FTemplateButton;
    // The settings are a copy. The caption size is moved over and written back to the template
    // before the frame copies the rest of the caption.
    TStageSettings s = t.StageSettings(to);
    s.Caption.Size = t.StageSettings(from).Caption.Size;
    t.SetStageSettings(to, s);
    TextFrame(to)->CopyFrom(*TextFrame(from));
}

void TFWizard::CopyTextToActive() {
    CopyText(stPasive, stActive);
}
void TFWizard::CopyTextToPasive() {
    CopyText(stActive, stPasive);
}

void TFWizard::SameTextEdited(TFRText* edited) {
    if (LockOnChangeControls || !CBSameText->isChecked()) return;
    // Any frame other than FRTextPasive counts as the active one, and the other frame is the
    // opposite one.
    TFRText* other = edited == FRTextPasive ? FRTextActive : FRTextPasive;
    if (other->Text() == edited->Text()) return; // the echo of our own copy
    const TStage stage = edited == FRTextActive ? stActive : stPasive;
    other->SetText(edited->Text());
    // Both stages are flagged, since both captions now hold the new text. The preview then goes
    // back to the stage the user was typing in.
    NedRepaintPasiveStage = NedRepaintActiveStage = true;
    SetPreviewStage(stage);
    FHistory.SetShownStage(int(stage)); // the copy's change showed the other stage for a moment
}

void TFWizard::AdvancedFontClick(TStage stage) {
    THistoryStep asOneStep(*this, QString());
    TEasyButon& t = *FTemplateButton;
    TFormFontExt& dialog = *FormFontExt;
    // The dialog opens with the stage's stored font and size values. If it is cancelled, the
    // template is left unchanged.
    TStageSettings s = t.StageSettings(stage);
    dialog.SourceFont = s.Caption.Font;
    const TCaptionSettings& size = s.Caption.Size;
    dialog.SetValues(size.FontWidth, size.FontHeight, size.NoSmoothing, size.SizeControl);
    if (dialog.exec() != QDialog::Accepted) return;
    // The stored halves are 16 bits wide.
    s.Caption.Size = {dialog.SizeControl(), uint16_t(dialog.FontWidth()), uint16_t(dialog.FontHeight()),
                      dialog.Antialias()};
    t.SetStageSettings(stage, s);
    // Reporting through the stage's text frame lets the normal text‑change path redraw the
    // preview.
    TextParametersChanged(TextFrame(stage));
}

void TFWizard::PictureLoaded(TFRPicture* frame) {
    THistoryStep asOneStep(*this, QStringLiteral("picture"));
    // Any frame other than FRPictureActive is treated as the base stage.
    const TStage stage = frame == FRPictureActive ? stActive : stPasive;
    NeedsRepaint(stage) = true;
    // The loaded file is stored in the template for that stage, before the frame's parameters are
    // applied.
    FTemplateButton->StoreGIFFileToStream(frame->LoadedFile, stage);
    PictureParametersChanged(frame);
}

// The stored animation goes with the picture.
static void CopyAnimation(TEasyButon& t, TStage from, TStage to) {
    // The frame list is copied whole. The size and count go from the source stage's fields to the
    // target's, in the direction set by the target stage.
    t.PictureFrames(to) = t.PictureFrames(from);
    if (to == stActive) {
        t.SetPictureGIFSizeActive(t.PictureGIFSizePasive());
        t.SetPictureGIFCountActive(t.PictureGIFCountPasive());
    } else {
        t.SetPictureGIFSizePasive(t.PictureGIFSizeActive());
        t.SetPictureGIFCountPasive(t.PictureGIFCountActive());
    }
}

void TFWizard::CopyPicture(TStage from, TStage to) {
    THistoryStep asOneStep(*this, QString());
    TFRPicture* target = PictureFrame(to);
    target->CopyFrom(*PictureFrame(from));
    // After CopyFrom the target frame's display and its controls are refreshed, so it shows the
    // copied values.
    target->RefreshAll();
    target->SetControls();
    // A still picture keeps the other stage's animation.
    if (!FTemplateButton->PictureFrames(from).isEmpty()) {
        CopyAnimation(*FTemplateButton, from, to);
        NeedsRepaint(to) = true;
        PictureParametersChanged(target);
    }
}

void TFWizard::CopyPictureToActive() {
    CopyPicture(stPasive, stActive);
}
void TFWizard::CopyPictureToPasive() {
    CopyPicture(stActive, stPasive);
}

void TFWizard::CopyColorToActive() {
    THistoryStep asOneStep(*this, QString());
    // Each colour copy is one history step with an empty kind.
    FRColorActive->CopyFrom(*FRColorPasive);
}
void TFWizard::CopyColorToPasive() {
    THistoryStep asOneStep(*this, QString());
    FRColorPasive->CopyFrom(*FRColorActive);
}

} // namespace orvel::ui

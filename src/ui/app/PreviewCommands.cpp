/*
 * Runs browser previews and the export wizard for the main window's selected template and for the
 * designer's button and collection. A preview either writes a plain one-button page or, when the
 * preview-by-template menu item is checked, asks the menu preview dialog for an HTML layer and a
 * template name and writes a page from those; either way the page file is then opened in the
 * browser. An export fills the shared save wizard with buttons, a single or multi mode and an
 * animation flag, runs it modally and empties its button list afterwards. WirePreviewAndExport
 * binds all of this, and its lambdas capture the TAppWindows by reference, so that object must
 * outlive the windows.
 */
#include "PreviewCommands.h"

#include "AppWindows.h"
#include "FormMain.h"
#include "base/Translation.h"
#include "controls/Form_FileDialog.h"
#include "controls/Frame_thumb.h"
#include "controls/WindowTranslator.h"
#include "designer/FWizard.h"
#include "export/FormExportResult.h"
#include "export/FormMenuPreview.h"
#include "export/FormNewDir.h"
#include "export/FormWizardSave.h"
#include "export/FrSaveDialog.h"
#include "export/PreviewFiles.h"
#include "export/WebMenuParams.h"
#include "shell/Browser.h"
#include "templates/LayerTypes.h"

#include <QAction>
#include <QCheckBox>

namespace orvel::ui {

namespace {

// Writes the one-button page from the chosen template and opens it. Any
// failure ends the preview quietly: the page shows what could be written.
void PreviewByTemplate(TFormMenuPreview& dialog, TEasyButon& button, bool transparent) {
    // Cancelling the dialog writes nothing and opens no browser.
    if (dialog.exec() != QDialog::Accepted) return;
    const THtmlLayer* layer = dialog.FMenuParams1->GetHtmlLayerProperty();
    // Without an HTML layer nothing is written and the browser is not opened.
    if (!layer) return;
    WriteTemplatePreview({{&button, transparent}}, *layer, dialog.FMenuParams1->GetHtmlTemplateName());
    OpenInBrowser(PreviewPageFile());
}

void Preview(TAppWindows& w, TEasyButon& button, bool transparent) {
    // The checked state of this menu item chooses between the template page and the plain page,
    // for both the main window and the designer.
    if (w.FormMain->MIPreviewByTemplate->isChecked()) {
        PreviewByTemplate(*w.FormMenuPreview, button, transparent);
        return;
    }
    WriteEasyPreview(button, transparent);
    OpenInBrowser(PreviewPageFile());
}

TOverwriteReply AskWithFileDialog(TFileDlg& dialog, const QString& file, const QString& caption) {
    // Maps the file dialog's four replies onto the wizard's; any other reply, such as closing the
    // dialog, counts as cancel.
    switch (dialog.QuickOverWrite(Translate(QStringLiteral("Overwrite file ")) + file + QStringLiteral(" ?"),
                                  Translate(caption))) {
    case owYes:
        return orYes;
    case owNo:
        return orNo;
    case owYesToAll:
        return orYesToAll;
    default:
        return orCancel;
    }
}

} // namespace

void PreviewSelectedTemplate(TAppWindows& w) {
    TFormMain& main = *w.FormMain;
    // Does nothing while StartPackageLoaded is set, or when no thumbnail is selected, or when the
    // selected one has no template.
    if (main.StartPackageLoaded || !main.LastSelectedThumb || !main.LastSelectedThumb->Template()) return;
    TEasyButon& button = *main.LastSelectedThumb->Template();
    // The main window uses the template's own transparency, while the designer takes it from its
    // checkbox.
    Preview(w, button, button.Transparent());
}

void PreviewDesignerButton(TAppWindows& w) {
    TEasyButon* button = w.FWizard->TemplateButton();
    // Without a button in the designer, no preview is made.
    if (button) Preview(w, *button, w.FWizard->CHBTransparent->isChecked());
}

void ExportDesignerButton(TAppWindows& w) {
    TEasyButon* button = w.FWizard->TemplateButton();
    if (!button) return;
    TFormWizardSave& wizard = *w.FormWizardSave;
    // Single-button mode; the wizard may offer animation when either the passive or the active
    // picture is animated.
    wizard.FMulti = false;
    wizard.CanBeAnimated = button->AnimatePicturePasive() || button->AnimatePictureActive();
    wizard.Buttons = {button};
    wizard.exec();
    // The list is emptied after the modal run, so the wizard keeps no pointer to the designer's
    // button between exports.
    wizard.Buttons.clear();
}

void PreviewCollection(TAppWindows& w) {
    TFWizard& designer = *w.FWizard;
    // An empty collection shows no dialog at all.
    if (designer.MenuButtonList.Count() == 0) return;
    TFormMenuPreview& dialog = *w.FormMenuPreview;
    if (dialog.exec() != QDialog::Accepted) return;
    const THtmlLayer* layer = dialog.FMenuParams1->GetHtmlLayerProperty();
    if (!layer) return;
    std::vector<TPreviewButton> buttons;
    // Each collection button keeps its own transparency in the preview.
    for (TEasyButon* button : designer.CollectionButtons())
        buttons.push_back({button, button->Transparent()});
    WriteTemplatePreview(buttons, *layer, dialog.FMenuParams1->GetHtmlTemplateName());
    OpenInBrowser(PreviewPageFile());
}

void ExportCollection(TAppWindows& w) {
    TFWizard& designer = *w.FWizard;
    if (designer.MenuButtonList.Count() == 0) return;
    TFormWizardSave& wizard = *w.FormWizardSave;
    wizard.FMulti = true;
    // In multi mode the wizard gets every collection button, and the designer decides whether the
    // set can be animated.
    wizard.CanBeAnimated = designer.CollectionCanBeAnimated();
    wizard.Buttons = designer.CollectionButtons();
    wizard.exec();
    wizard.Buttons.clear();
}

void WirePreviewAndExport(TAppWindows& w) {
    TFormMain& main = *w.FormMain;
    // The preview dialog, the save wizard and its two nested dialogs register their translators
    // with the main window.
    for (TWindowTranslator* translator : {&w.FormMenuPreview->Translator(), &w.FormWizardSave->Translator(),
                                          &w.FormWizardSave->FormExportResult->Translator(),
                                          &w.FormWizardSave->FrSaveDialog->FormNewDir->Translator()})
        main.RegisterTranslator(translator);
    // The wizard asks about overwriting through the shared file dialog, so its questions look like
    // the rest of the application's.
    w.FormWizardSave->AskOverwrite = [&w](const QString& file, const QString& caption) {
        return AskWithFileDialog(*w.FileDlg, file, caption);
    };
    w.FormWizardSave->OpenPage = [](const QString& page) { OpenInBrowser(page); };
    // The main window's preview command and the designer's four callbacks all capture `w` by
    // reference.
    main.SetCommand(cmPreview, [&w] { PreviewSelectedTemplate(w); });
    w.FWizard->OnPreviewInBrowser = [&w] { PreviewDesignerButton(w); };
    w.FWizard->OnExportButton = [&w] { ExportDesignerButton(w); };
    w.FWizard->OnPreviewCollection = [&w] { PreviewCollection(w); };
    w.FWizard->OnExportCollection = [&w] { ExportCollection(w); };
}

} // namespace orvel::ui

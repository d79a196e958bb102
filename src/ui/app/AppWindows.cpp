/*
 * Creates every window of the program into one process-wide TAppWindows, wires the main window's
 * commands to the designer and the other windows, and tears them all down again. CreateAppWindows
 * must run before any command fires, because the command lambdas hold references to the windows it
 * creates. DestroyAppWindows deletes the main window, which owns the rest, and then resets every
 * pointer to null.
 */
#include "AppWindows.h"

#include "CollectionCommands.h"
#include "FormAbout.h"
#include "FormMain.h"
#include "PackageCommands.h"
#include "PreviewCommands.h"
#include "controls/Form_FileDialog.h"
#include "controls/Frame_thumb.h"
#include "controls/WindowTranslator.h"
#include "designer/FWizard.h"
#include "designer/FormContrast.h"
#include "designer/FormFontExt.h"
#include "designer/FormQuickParams.h"
#include "designer/FormReplaceAll.h"
#include "export/FormMenuPreview.h"
#include "export/FormWizardSave.h"

namespace orvel::ui {

// A function-local static, built on the first call and shared by every caller.
TAppWindows& AppWindows() {
    static TAppWindows windows;
    return windows;
}

namespace {

// "Create my button" and "Edit template" hand the designer a copy of the
// selected template, never the package's own object.
void OpenDesignerWithCopy(TFormMain& main, TFWizard& designer, bool edit) {
    // Nothing happens while the start package is loaded or when no thumb, or no template on it, is
    // selected.
    if (main.StartPackageLoaded || !main.LastSelectedThumb || !main.LastSelectedThumb->Template()) return;
    auto copy = std::make_unique<TEasyButon>();
    // Assign round-trips the template through its serialized blob, so the designer edits a
    // separate object.
    copy->Assign(*main.LastSelectedThumb->Template());
    designer.SetTemplateButton(std::move(copy));
    edit ? designer.EditTemplate() : designer.CreateMYButton();
    main.ThumbArea->update();
}

} // namespace

void CreateAppWindows() {
    TAppWindows& w = AppWindows();
    w.FormMain = new TFormMain;
    // Dialogs are owned by the main window: they live as long as it does and
    // open centred over it.
    w.FWizard = new TFWizard(w.FormMain);
    w.FormAbout = new TFormAbout(w.FormMain);
    w.FileDlg = new TFileDlg(w.FormMain);
    w.FormCredits = new TFormCredits(w.FormMain);
    w.FormMenuPreview = new TFormMenuPreview(w.FormMain);
    // This dialog is parented to the designer, which the main window owns, so it is still
    // destroyed with the main window.
    w.FormWizardSave = new TFormWizardSave(w.FWizard);
    w.FormAbout->SetCredits(w.FormCredits);
    w.FormMain->SetAboutBox(w.FormAbout);

    TFormMain& main = *w.FormMain;
    TFWizard& designer = *w.FWizard;
    // Registering these translators lets ResetLanguage at the end also retranslate the designer
    // and its sub-dialogs.
    main.RegisterTranslator(&designer.Translator());
    main.RegisterTranslator(&designer.FormContrast->Translator());
    main.RegisterTranslator(&designer.FormFontExt->Translator());
    main.RegisterTranslator(&designer.FormQuickParams->Translator());
    main.RegisterTranslator(&designer.FormReplaceAll->Translator());
    // The lambdas capture the windows by reference, so they stay valid only until
    // DestroyAppWindows.
    main.SetCommand(cmCreateMyButton, [&main, &designer] { OpenDesignerWithCopy(main, designer, false); });
    main.SetCommand(cmEditTemplate, [&main, &designer] { OpenDesignerWithCopy(main, designer, true); });
    main.SetCommand(cmNewTemplate, [&main, &designer] {
        if (main.StartPackageLoaded) return;
        designer.NewTemplate();
        main.ThumbArea->update();
    });
    WirePackageCommands(main, designer);
    WirePreviewAndExport(w);
    WireCollectionCommands(w);
    // Runs last, once every window and translator exists, so the language reaches all of them.
    main.ResetLanguage();
}

void DestroyAppWindows() {
    delete AppWindows().FormMain; // owns every other window
    // Resetting to a default TAppWindows nulls every pointer, so nothing still points to a deleted
    // window.
    AppWindows() = TAppWindows();
}

} // namespace orvel::ui

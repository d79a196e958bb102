#include "AppWindows.h"

#include "FormAbout.h"
#include "FormMain.h"
#include "Form_FileDialog.h"

namespace orvel::ui {

TAppWindows& AppWindows() {
    static TAppWindows windows;
    return windows;
}

void CreateAppWindows() {
    TAppWindows& w = AppWindows();
    w.FormMain = new TFormMain;
    // Dialogs are owned by the main window: they live as long as it does and
    // open centred over it.
    w.FormAbout = new TFormAbout(w.FormMain);
    w.FileDlg = new TFileDlg(w.FormMain);
    w.FormCredits = new TFormCredits(w.FormMain);
    w.FormAbout->SetCredits(w.FormCredits);
    w.FormMain->SetAboutBox(w.FormAbout);
    w.FormMain->ResetLanguage();
}

void DestroyAppWindows() {
    delete AppWindows().FormMain; // owns every other window
    AppWindows() = TAppWindows();
}

} // namespace orvel::ui

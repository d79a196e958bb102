#pragma once

namespace orvel::ui {

class TFormMain;
class TFormAbout;
class TFileDlg;
class TFormCredits;
class TFWizard;
class TFormMenuPreview;
class TFormWizardSave;

// Every window of the program, created once at start-up in a fixed order and
// kept until the process ends.
struct TAppWindows {
    TFormMain* FormMain = nullptr;
    TFormAbout* FormAbout = nullptr;
    TFileDlg* FileDlg = nullptr;
    TFormCredits* FormCredits = nullptr;
    TFWizard* FWizard = nullptr;
    TFormMenuPreview* FormMenuPreview = nullptr;
    TFormWizardSave* FormWizardSave = nullptr;
};

TAppWindows& AppWindows();
// Creates the windows in order and applies the interface language.
void CreateAppWindows();
// Destroys them (the process is ending, or a test is done).
void DestroyAppWindows();

} // namespace orvel::ui

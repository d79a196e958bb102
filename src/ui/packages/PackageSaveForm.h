#pragma once

#include "base/DateTime.h"
#include "controls/TranslatedDialog.h"
#include "templates/LayerTypes.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace orvel {
class TPackage;
}

namespace orvel::ui {

// The wizard's view of the main window that opens it: the packages listed
// there, the one shown and its selected template, and the refresh after a save.
struct TPackageSaveHost {
    QWidget* Window = nullptr;                 // the wizard's parent
    std::function<QStringList()> PackageNames; // as listed
    std::function<int()> CurrentPackageRow;
    std::function<TPackage*()> ActualPackage;
    std::function<const TEasyButon*()> SelectedTemplate;
    std::function<void(const QString& packageName)> RefreshPackageList;
    std::function<void(const QString& packageFileName)> LoadPackageFile;
    std::function<void(TDateTime)> SelectTemplateByDateTime;
    std::function<void()> RescrollToSelected;
    std::function<void()> SetControls;
};

// The save template wizard: stores a template into an existing or a new
// package, then shows the saved template selected in the main window.
// Page 1 holds the template's description, page 2 the target package.
class TFormPAckageSave : public TTranslatedDialog {
    Q_OBJECT
public:
    explicit TFormPAckageSave(TPackageSaveHost main);

    // Set by the caller before showing.
    TEasyButon* FTemplate = nullptr; // not owned; a copy is stored
    // The designer's TModeWizard; 0 (mdEditTemplate) replaces the main window's
    // selected template in its own package, anything else appends.
    int FMode = 1;
    // An existing target keeps its description, author and contact.
    bool DoNotCopyPackegeDesc = true;

    // The bottom row's buttons.
    void NextClick();
    void BackClick();
    void SaveClick();
    // The whole of "Save" but closing: true when the template was stored.
    bool SaveTemplate();

    QTabWidget* PG;
    QWidget* Page1;
    QWidget* Page2;
    QPlainTextEdit* MemoTemplateDesc;
    QComboBox* CBPackages;
    QLabel* LNote;
    QLineEdit* EDAuthor;
    QLineEdit* EDContact;
    QPlainTextEdit* MemoPackageDesc;
    QPushButton *BCancel, *BBack, *BNext, *BSave;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowPage(int page);
    void SetSaveEnabled();
    void SetBottomRowEnabled(bool enabled);
    int EditedTemplatePosition() const;

    TPackageSaveHost FMain;
};

} // namespace orvel::ui

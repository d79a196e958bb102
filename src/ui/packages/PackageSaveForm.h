#pragma once

#include "controls/TranslatedDialog.h"
#include "shell/PackageFileCommands.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace orvel::ui {

// What the wizard shows when it opens.
struct TSaveTemplateOffer {
    QStringList Packages; // the names to choose from
    int Current = -1;     // the one chosen at first
    // False when the template goes back into the package it came from.
    bool CanChoose = true;
    QString TemplateDescription;
    TPackageTexts Texts; // the shown package's header
};

// What the user chose.
struct TSaveTemplateChoice {
    QString PackageName; // as typed or chosen
    QString TemplateDescription;
    TPackageTexts Texts;
};

// The save template wizard: the template's description on page 1, the target
// package on page 2. It only asks; the caller stores the template
// (SaveTemplateToPackage) and shows the result.
class TFormPAckageSave : public TTranslatedDialog {
    Q_OBJECT
public:
    explicit TFormPAckageSave(QWidget* parent);

    // Shown at the next opening; set by the caller.
    TSaveTemplateOffer Offer;
    // What the wizard holds now; after "Save", what the user chose.
    TSaveTemplateChoice Choice() const;

    // The bottom row's buttons.
    void NextClick();
    void BackClick();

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
};

} // namespace orvel::ui

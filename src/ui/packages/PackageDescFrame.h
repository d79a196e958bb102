#pragma once

#include "controls/TranslatedDialog.h"
#include "packages/PackageTypes.h"

#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace orvel::ui {

// The package dialog: a package's name, author, contact, description and tag,
// with a grid of facts about it. It does no file work; the caller sets the
// fields and the caption, shows it and reads the edits when it is confirmed.
class TFormPackageDesc : public TTranslatedDialog {
    Q_OBJECT
public:
    explicit TFormPackageDesc(QWidget* parent = nullptr);

    // True: fields are emptied on showing and the grid shows a package yet to be made.
    bool NewPackage = false;
    // The package the grid describes in the existing-package state; not owned.
    const TPackage* Package = nullptr;

    // The tag group's choice: 0, 1, 2 = ptNone, ptNew, ptFav.
    TPackageTag ChosenTag() const;
    void SetChosenTag(TPackageTag tag);
    void SetTagEnabled(bool enabled);

    // The grid's right column as it stands (row 0 "Ver.", 1 templates, 2 "Modified").
    QString InfoValue(int row) const;
    QString InfoCaption(int row) const;

    QLineEdit* EDName;
    QLineEdit* EDAuthor;
    QLineEdit* EDContact;
    QPlainTextEdit* MemoDescription;
    QTableWidget* GRInfo;
    QButtonGroup* RGTag;
    std::array<QRadioButton*, 3> TagButtons;
    QPushButton* BSave;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillInfo();
    void SetControls();
};

} // namespace orvel::ui

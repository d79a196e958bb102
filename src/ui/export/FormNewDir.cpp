/*
 * Builds the new-folder dialog: the parent folder shown read-only, a name field capped at 255
 * characters, and OK and Cancel. EnableOk runs on every edit of the name, so OK is enabled only
 * while IsPlainFileName accepts the text. The dialog makes no folder itself; the name is left in
 * EDDir for whoever opened it.
 */
#include "FormNewDir.h"

#include "base/Translation.h"
#include "export/ButtonExport.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvel::ui {

TFormNewDir::TFormNewDir(QWidget* parent) : TTranslatedDialog(parent) {
    setObjectName(QStringLiteral("FormNewDir"));
    setWindowTitle(QStringLiteral("New Directory"));
    LBPath = new QLabel(this);
    LBPath->setObjectName(QStringLiteral("LBPath"));
    LBPath->setMinimumWidth(320);
    auto* nameLabel = new QLabel(QStringLiteral("Directory name:"), this);
    EDDir = new QLineEdit(this);
    EDDir->setObjectName(QStringLiteral("EDDir"));
    EDDir->setMaxLength(255);
    BOK = new QPushButton(QStringLiteral("OK"), this);
    BCancel = new QPushButton(QStringLiteral("Cancel"), this);
    BOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(LBPath, 0, 0, 1, 2);
    layout->addWidget(nameLabel, 1, 0);
    layout->addWidget(EDDir, 1, 1);
    layout->addLayout(buttons, 2, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(EDDir, &QLineEdit::textChanged, this, [this] { EnableOk(); });
    // Runs once before any edit, so the button and tooltip match the starting, empty text.
    EnableOk();
}

void TFormNewDir::SetPath(const QString& path) {
    // The path is only shown, with the platform's separators; this class keeps no other copy of
    // it.
    LBPath->setText(QDir::toNativeSeparators(path));
}

void TFormNewDir::EnableOk() {
    // The new folder is made inside the one shown: a name that would reach
    // elsewhere is not offered.
    const QString name = EDDir->text();
    const bool plain = IsPlainFileName(name);
    BOK->setEnabled(plain);
    // The tooltip only explains a refused name; an empty field or an accepted name clears it.
    EDDir->setToolTip(name.isEmpty() || plain
                          ? QString()
                          : Translate(QStringLiteral("A name may not be empty, contain / \\ : or \"..\"")));
}

void TFormNewDir::showEvent(QShowEvent* event) {
    // Focus goes to the name field on every show, so typing starts there at once.
    EDDir->setFocus();
    QDialog::showEvent(event);
}

} // namespace orvel::ui

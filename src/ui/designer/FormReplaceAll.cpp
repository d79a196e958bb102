/*
 * Builds a fixed-size modal dialog with an explanatory label, the include-icon check box and Apply
 * and Cancel buttons. Apply accepts and Cancel rejects, so a caller checks the result of exec()
 * and then reads CHBIncludeIcon; the dialog applies nothing itself.
 */
#include "FormReplaceAll.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvel::ui {

TFormReplaceAll::TFormReplaceAll(QWidget* parent) : TTranslatedDialog(parent) {
    setObjectName(QStringLiteral("FormReplaceAll"));
    setWindowTitle(QStringLiteral("Changing Style of All Buttons in Collection"));
    auto* text =
        new QLabel(QStringLiteral("This function apply style of current button to each buttons in the "
                                  "collection. Please specify the apply option."),
                   this);
    text->setWordWrap(true);
    text->setMinimumWidth(360);
    CHBIncludeIcon = new QCheckBox(QStringLiteral("Apply The Button Style Including an Icon Image"), this);
    CHBIncludeIcon->setObjectName(QStringLiteral("CHBIncludeIcon"));
    auto* apply = new QPushButton(QStringLiteral("Apply"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    apply->setObjectName(QStringLiteral("Apply"));
    // Apply is the default button, so Enter accepts the dialog.
    apply->setDefault(true);
    connect(apply, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(CHBIncludeIcon);
    layout->addLayout(buttons);
    // SetFixedSize pins the dialog to its layout's size hint, whose width comes from the label's
    // 360-pixel minimum with word wrap on.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace orvel::ui

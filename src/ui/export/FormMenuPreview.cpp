/*
 * Builds the template-choice dialog: a prompt label, a TFMenuParams panel that takes all the extra
 * height, and OK and Cancel buttons that accept and reject.
 */
#include "FormMenuPreview.h"

#include "WebMenuParams.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvel::ui {

TFormMenuPreview::TFormMenuPreview(QWidget* parent) : TTranslatedDialog(parent) {
    setObjectName(QStringLiteral("FormMenuPreview"));
    setWindowTitle(QStringLiteral("Preview by HTML template"));
    Label1 = new QLabel(QStringLiteral("Please select HTML template"), this);
    FMenuParams1 = new TFMenuParams(this);
    OK = new QPushButton(QStringLiteral("OK"), this);
    BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
    OK->setObjectName(QStringLiteral("OK"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OK);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(FMenuParams1, 1);
    layout->addLayout(buttons);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it and it
    // grows to fit the panel.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Black text whatever the desktop's palette, as in the main window's menus.
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    // A palette set on the dialog is passed down to its child widgets unless they set their own.
    setPalette(black);
}

} // namespace orvel::ui

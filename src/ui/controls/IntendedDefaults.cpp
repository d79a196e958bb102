/*
 * On a widget's Polish event, turns off auto-default for push buttons in dialogs, except the
 * default button and buttons inside a QDialogButtonBox. Focusing such a button then no longer
 * makes it the dialog's default.
 */
#include "IntendedDefaults.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>

namespace orvel::ui {

void KeepDefaultButtonsIntended(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::Polish) return;
    auto* button = qobject_cast<QPushButton*>(receiver);
    // Non-button widgets, the explicit default button and buttons that already have auto-default
    // off are left alone.
    if (!button || button->isDefault() || !button->autoDefault()) return;
    if (qobject_cast<QDialogButtonBox*>(button->parentWidget())) return;
    if (qobject_cast<QDialog*>(button->window())) button->setAutoDefault(false);
}

} // namespace orvel::ui

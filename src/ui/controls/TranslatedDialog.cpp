#include "TranslatedDialog.h"

#include "shell/Configuration.h"

#include <QEvent>

namespace orvel::ui {

TTranslatedDialog::TTranslatedDialog(QWidget* parent)
    : QDialog(parent), FTranslator(std::make_unique<TWindowTranslator>(this)) {}

TTranslatedDialog::~TTranslatedDialog() = default;

bool TTranslatedDialog::event(QEvent* event) {
    // Here rather than in showEvent: the walk comes first, whatever the
    // dialog's own showEvent then sets stays as it sets it.
    if (event->type() == QEvent::Show && NeedTranslate()) FTranslator->Refresh();
    return QDialog::event(event);
}

} // namespace orvel::ui

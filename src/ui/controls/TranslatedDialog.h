#pragma once

#include "controls/WindowTranslator.h"

#include <QDialog>
#include <memory>

namespace orvel::ui {

// A dialog with a translator of its own, which lives as long as the dialog.
// While a dictionary is in use, every showing switches the translator off and
// on again before the dialog's own showEvent runs, so that texts set since
// the last showing are translated too.
class TTranslatedDialog : public QDialog {
    Q_OBJECT
public:
    explicit TTranslatedDialog(QWidget* parent = nullptr);
    ~TTranslatedDialog() override;

    TWindowTranslator& Translator() { return *FTranslator; }

protected:
    bool event(QEvent* event) override;

    const std::unique_ptr<TWindowTranslator> FTranslator;
};

} // namespace orvel::ui

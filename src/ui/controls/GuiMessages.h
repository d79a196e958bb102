#pragma once

#include "base/UserMessages.h"

#include <QPointer>
#include <QWidget>

namespace orvel::ui {

// The core's messages and questions as modal message boxes over the main window.
class TGuiMessages final : public UserMessages {
public:
    void setOwner(QWidget* owner) { FOwner = owner; }
    void showMessage(const QString& caption, const QString& text, Icon icon) override;
    Answer askYesNo(const QString& caption, const QString& text) override;
    Answer askYesNoCancel(const QString& caption, const QString& text) override;

private:
    QPointer<QWidget> FOwner;
};

} // namespace orvel::ui

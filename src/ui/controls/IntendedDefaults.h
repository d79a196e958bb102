#pragma once

class QObject;
class QEvent;

namespace orvel::ui {

// A dialog that has no default button makes the first push button in its
// focus chain the default when it shows, so Enter in any field "clicks" it
// (the designer's "Font...", or OK of a dialog whose size field was being
// typed in). Called for every polished widget: a push button that was not
// made the default on purpose gets no automatic default role. Buttons of a
// QDialogButtonBox are left to it; it picks its accept button on purpose.
void KeepDefaultButtonsIntended(QObject* receiver, QEvent* event);

} // namespace orvel::ui

#pragma once

#include <QCursor>

namespace orvel::ui {

// The pipette the colour pickers show while picking a colour from a picture.
const QCursor& PipetteCursor();

} // namespace orvel::ui

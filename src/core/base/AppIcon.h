#pragma once

#include <QImage>

namespace orvel {

// The program's icon, drawn at any size: a glossy web button with a pointer
// over it. The window icon and the desktop entry's picture both come from here.
QImage DrawAppIcon(int size);

} // namespace orvel

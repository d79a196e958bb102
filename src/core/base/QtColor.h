#pragma once

#include "base/Color.h"

#include <QColor>

namespace orvel {

// A stored colour as Qt's, and back: the 24 colour bits, opaque.
inline QColor ToQColor(TColor c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
inline TColor FromQColor(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace orvel

#pragma once

#include "templates/LayerTypes.h"

#include <QPixmap>

namespace orvel::ui {

// A rendered button as the screen shows it: with `transparent`, the pixels of
// the transparent colour let the background through, as they will on a web page.
QPixmap ButtonPixmap(const Bitmap& rendered, const TButtonTransparency& result, bool transparent);

// Renders one stage of `templ` into `buffer` (sized to the button) and returns its picture.
// On a screen of `devicePixelRatio` above 1 the button is drawn at the whole
// scale that covers it (2 or 3) and the picture says so: it shows at the
// button's size, with the detail of the screen's pixels.
QPixmap RenderButtonPixmap(const TEasyButon& templ, TStage stage, Bitmap& buffer, qreal devicePixelRatio = 1);

} // namespace orvel::ui

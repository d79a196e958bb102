#pragma once

#include "templates/LayerTypes.h"

#include <QPixmap>

namespace orvel::ui {

// A rendered button as the screen shows it: with `transparent`, the pixels of
// the transparent colour let the background through, as they will on a web page.
QPixmap ButtonPixmap(const Bitmap& rendered, const TButtonTransparency& result, bool transparent);

// Renders one stage of `templ` into `buffer` (sized to the button) and returns its picture.
QPixmap RenderButtonPixmap(const TEasyButon& templ, TStage stage, Bitmap& buffer);

} // namespace orvel::ui

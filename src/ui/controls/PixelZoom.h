#pragma once

#include "base/Bitmap.h"

#include <QPixmap>
#include <QSize>

class QSpinBox;
class QWidget;

namespace orvel::ui {

// Small materials are shown enlarged by a whole factor, every pixel a crisp square.
inline constexpr int kMaxPixelZoom = 8;

// The largest whole zoom (1 .. kMaxPixelZoom) at which `image` fits into `room`.
int FittingZoom(QSize image, QSize room);
// `image` with every pixel drawn as a zoom x zoom square.
QPixmap ZoomedPixmap(const Bitmap& image, int zoom);
// The zoom control both editors use: "1x" .. "8x".
QSpinBox* MakeZoomBox(QWidget* parent);

} // namespace orvel::ui

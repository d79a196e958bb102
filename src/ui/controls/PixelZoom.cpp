/*
 * Helpers for showing small images enlarged by a whole factor: FittingZoom picks the factor,
 * ZoomedPixmap draws at it, and MakeZoomBox offers the same 1 .. kMaxPixelZoom range.
 */
#include "PixelZoom.h"

#include <QSpinBox>
#include <algorithm>

namespace orvel::ui {

int FittingZoom(QSize image, QSize room) {
    if (image.width() <= 0 || image.height() <= 0) return 1;
    // Integer division floors each axis. For example, 50x30 in 420x250 gives min(8, 8) = 8, and
    // 200x120 gives min(2, 2) = 2. An image larger than the room gives 0, which the clamp raises
    // to 1.
    const int zoom = std::min(room.width() / image.width(), room.height() / image.height());
    return std::clamp(zoom, 1, kMaxPixelZoom);
}

QPixmap ZoomedPixmap(const Bitmap& image, int zoom) {
    if (image.isEmpty()) return {};
    const QImage view = image.view().copy();
    if (zoom <= 1) return QPixmap::fromImage(view);
    // FastTransformation repeats pixels instead of interpolating, so each source pixel becomes a
    // zoom x zoom block.
    return QPixmap::fromImage(view.scaled(view.width() * zoom, view.height() * zoom, Qt::IgnoreAspectRatio,
                                          Qt::FastTransformation)); // nearest neighbour: no blur
}

QSpinBox* MakeZoomBox(QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(1, kMaxPixelZoom);
    box->setSuffix(QStringLiteral("x"));
    box->setObjectName(QStringLiteral("SPZoom"));
    return box;
}

} // namespace orvel::ui

#pragma once

// Small looping animations for web menus (spinners, blinking and bouncing
// symbols), drawn frame by frame and written with our GIF writer.

#include "base/Bitmap.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <vector>

namespace orvel::starter {

QStringList AnimationNames();

struct TAnimation {
    std::vector<QImage> Frames; // transparent ARGB frames of one size
    int Delay = 10;             // hundredths of a second per frame
};
TAnimation DrawAnimation(const QString& name, int size, const QColor& mono = QColor());

// The animation as a looping GIF file whose see-through colour is `key`; edges
// are blended over `under`, the colour it will be seen against. The first
// frame as a bitmap goes to `firstFrame` when given. Empty on failure.
QByteArray AnimatedGif(const TAnimation& animation, TColor under, TColor key, Bitmap* firstFrame = nullptr);

} // namespace orvel::starter

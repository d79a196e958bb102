#pragma once

// PNG with real alpha, for buttons that must blend into any page: a palette
// image whose entries each carry their own alpha (the colours quantised with
// their alpha), or a 32-bit RGBA image. The one-bit palette PNG of the
// ordinary export stays in PngFile.

#include "EdgeAlpha.h"

#include <QByteArray>
#include <QString>

namespace orvel {

// At most 256 entries with per-entry alpha in the transparency chunk, no
// dithering; compressLevel is the deflate level 0..9.
bool WritePngPaletteAlpha(const TAlphaImage& image, int compressLevel, QByteArray& out,
                          QString* error = nullptr);

// Every pixel as it is: 8-bit R, G, B and A.
bool WritePngRgba(const TAlphaImage& image, int compressLevel, QByteArray& out, QString* error = nullptr);

} // namespace orvel

#pragma once

// Small drawing helpers shared by the starter content generators: colours,
// blur, and the step from an antialiased ARGB drawing to the 24-bit bitmaps
// templates and picture files hold.

#include "base/Bitmap.h"

#include <QColor>
#include <QImage>

namespace orvel::starter {

QColor Mix(const QColor& a, const QColor& b, double t);
QColor Lighten(const QColor& c, double t); // towards white
QColor Darken(const QColor& c, double t);  // towards black
QColor WithAlpha(const QColor& c, double alpha);
TColor ToTColor(const QColor& c);
QColor FromTColor(TColor c);

// A transparent ARGB canvas to draw on.
QImage Canvas(int width, int height);
// Three box-blur passes over every channel (close to a Gaussian).
void Blur(QImage& image, int radius);

// Pixels less opaque than `alpha` become fully transparent.
void CutFaintPixels(QImage& image, int alpha);

// The drawing over a solid colour.
Bitmap Flatten(const QImage& image, TColor background);
// The drawing for a picture whose exact `key` colour means "see-through":
// pixels nearly transparent become `key`, the rest are blended over `under`
// (the colour they will be seen against), and a drawn pixel that happens to
// be exactly `key` is moved off it by one step so it stays visible.
Bitmap FlattenKeyed(const QImage& image, TColor under, TColor key);

// A deep-colour drawing (Format_RGBA64, opaque) brought to 8 bits per channel
// with a little noise, so that long, gentle gradients show no bands.
Bitmap Dithered(const QImage& deep);

} // namespace orvel::starter

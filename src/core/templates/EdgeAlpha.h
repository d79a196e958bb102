#pragma once

// A real alpha channel for a rendered stage. Buttons are drawn against their
// see-through colour, so the anti-aliased rim of a rounded button is part
// button, part see-through colour. Exactly that colour becomes fully
// see-through; the rim that joins it is un-mixed into a colour and a partial
// alpha; everything else stays opaque, light highlights inside the button
// included.

#include "base/Bitmap.h"

#include <cstdint>
#include <vector>

namespace orvel {

// How many pixels in from the see-through area the rim reaches. Anti-aliased
// edges are at most two pixels wide; beyond that the button is opaque.
inline constexpr int kEdgeRimWidth = 2;

// A picture with straight (not premultiplied) alpha: R, G, B, A bytes per
// pixel, rows top-down without padding.
struct TAlphaImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;

    bool isEmpty() const { return Width <= 0 || Height <= 0; }
    const uint8_t* at(int x, int y) const {
        return Rgba.data() + (size_t(y) * size_t(Width) + size_t(x)) * 4;
    }
    uint8_t alpha(int x, int y) const { return at(x, y)[3]; }
    // Every pixel fully opaque or fully see-through.
    bool isOneBit() const;
};

// The stage as an image with alpha: pixels of exactly `seeThrough` get alpha
// 0, the rim joining them gets the coverage recovered from its colour, the
// rest 255. `seeThrough` < 0 gives an opaque image.
TAlphaImage EdgeAlpha(const Bitmap& stage, TColor seeThrough, int rimWidth = kEdgeRimWidth);

// For formats with one-bit transparency: the rim is re-mixed with `matte` in
// place of the see-through colour, so that it blends into the page the image
// sits on. Pixels of exactly `seeThrough` stay as they are (they become the
// transparent ones); no other pixel is left with exactly that colour.
void MatteEdges(Bitmap& stage, TColor seeThrough, TColor matte, int rimWidth = kEdgeRimWidth);

// The image composited over an opaque `background` (for tests and previews).
Bitmap CompositeOver(const TAlphaImage& image, TColor background);

} // namespace orvel

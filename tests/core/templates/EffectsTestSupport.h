/*
 * Builds a reproducible random bitmap for the effect tests: the same seed always gives the same
 * picture.
 */
#pragma once

#include "base/Bitmap.h"
#include "templates/GraphEffects.h"

#include <gtest/gtest.h>
#include <random>

namespace orvel::test {

// A bitmap of reproducible random colours.
inline Bitmap Noise(int w, int h, unsigned seed) {
    std::mt19937 random(seed);
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y, TColor(random() & 0x00FFFFFF));
    return b;
}

} // namespace orvel::test

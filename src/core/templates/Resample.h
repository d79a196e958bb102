#pragma once

// The two resamplers the renderer brings materials and symbol pictures to
// size with.

#include "base/Bitmap.h"

namespace orvel {

// Linear: a separable triangle filter, which is bilinear interpolation along
// an axis that grows and widens with the reduction factor along one that
// shrinks, so that every source pixel contributes. A uniform area stays
// exactly its colour. Empty source or size: an empty bitmap.
Bitmap ResampleLinear(const Bitmap& source, int width, int height);

// Nearest neighbour, sampling at pixel centres.
Bitmap ResampleNearest(const Bitmap& source, int width, int height);

// ResampleLinear, then every pixel whose nearest-neighbour sample is exactly
// `keep` is set to `keep`: a background colour stays clean of blended edges.
Bitmap ResampleKeepingColor(const Bitmap& source, int width, int height, TColor keep);

} // namespace orvel

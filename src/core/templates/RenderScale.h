#pragma once

// Drawing a button at S times its size (S = 1, 2 or 3) for screens with more
// than one device pixel per CSS pixel. The S-times picture is the 1x picture
// with every length multiplied by S: the same layout, finer detail. These
// helpers turn the renderer's 1x geometry and its 3 x 3 filters into their
// S-times form; at S = 1 each of them is the identity.

#include "GraphEffects.h"

namespace orvel {

inline constexpr int kMaxRenderScale = 3;

// 1 .. kMaxRenderScale; anything else is brought into that range.
int ClampRenderScale(int scale);

// The file name stem of an image drawn at `scale`: "p_menu1" + "@2x".
QString ScaledImageSuffix(int scale);

TRect ScaleRect(const TRect& rect, int scale);

// Where something `sizeAtScale` long starts at S when at 1x it starts at
// `start` and is `size` long, aligned at its start (0), centre (1) or end (2)
// as it was at 1x: a caption measured at S is hardly ever exactly S times its
// 1x width, and it stays where the 1x caption is.
int ScaledStart(int start, int size, int sizeAtScale, int scale, int alignment);

// A 3 x 3 filter as it looks at 1x, applied at S: `rect` is the area at S,
// whose outer S pixels stay as the outer ring does at 1x; the filter is
// repeated S * S times, since the spread of repeated passes adds up and S
// times the length takes S * S times the spread.
void FilterRectAtScale(const TFilterPreset& preset, Bitmap& bitmap, const TRect& rect, int scale);

} // namespace orvel

/*
 * Turns 1x geometry into its S-times form: it clamps the factor, builds the file suffix,
 * multiplies rectangles, places content measured at S, and repeats 3 x 3 filters on a shrunken
 * rectangle.
 */
#include "RenderScale.h"

#include <algorithm>

namespace orvel {

int ClampRenderScale(int scale) {
    return std::clamp(scale, 1, kMaxRenderScale);
}

QString ScaledImageSuffix(int scale) {
    return scale > 1 ? QStringLiteral("@%1x").arg(scale) : QString();
}

TRect ScaleRect(const TRect& rect, int scale) {
    return {rect.Left * scale, rect.Top * scale, rect.Right * scale, rect.Bottom * scale};
}

int ScaledStart(int start, int size, int sizeAtScale, int scale, int alignment) {
    switch (alignment) {
    case 1:
        // Example: start 10, size 40, scale 2, sizeAtScale 70 gives 20 + (80 - 70) / 2 = 25.
        return start * scale + (size * scale - sizeAtScale) / 2;
    case 2:
        return (start + size) * scale - sizeAtScale;
    default:
        return start * scale;
    }
}

void FilterRectAtScale(const TFilterPreset& preset, Bitmap& bitmap, const TRect& rect, int scale) {
    // At S = 1 the ring is 0, so the rectangle is unchanged and there is a single pass.
    const int ring = scale - 1;
    const TRect inside{rect.Left + ring, rect.Top + ring, rect.Right - ring, rect.Bottom - ring};
    for (int pass = 0; pass < scale * scale; ++pass)
        FilterRect(preset, bitmap, inside);
}

} // namespace orvel

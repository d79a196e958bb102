#pragma once

#include <QSize>

namespace orvel::ui {

// Sizes more than one window relies on.

// A template's thumbnail (TThumb): its frame in the normal style, the height
// of the small style the designer's collection strip shows, the area its
// button is drawn in, and the gap between thumbnails laid out side by side.
inline constexpr QSize kThumbSize(220, 180);
inline constexpr int kSmallThumbHeight = 162;
inline constexpr QSize kThumbPictureSize(200, 120);
inline constexpr int kThumbGap = 4;

// The highest button the designer makes, and so the highest material picture
// it takes; the widest is a setting (MaxButtonWidth).
inline constexpr int kMaxButtonHeight = 250;

} // namespace orvel::ui

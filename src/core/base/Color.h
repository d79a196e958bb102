#pragma once

#include <cstdint>

namespace orvel {

// A colour as the stored files hold it: 0x00BBGGRR, red in the low byte.
// Pixels compare by their 24 colour bits only.
using TColor = int32_t;

// What reading a pixel outside a bitmap (or of an empty one) yields.
inline constexpr TColor clInvalid = static_cast<TColor>(0xFFFFFFFFu);
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clBlack = 0x00000000;
// Stands in for white wherever real white must stay apart from a transparent colour.
inline constexpr TColor clNearWhite = 0x00FFFFFE;

constexpr uint8_t GetRValue(TColor c) { return static_cast<uint8_t>(c & 0xFF); }
constexpr uint8_t GetGValue(TColor c) { return static_cast<uint8_t>((c >> 8) & 0xFF); }
constexpr uint8_t GetBValue(TColor c) { return static_cast<uint8_t>((c >> 16) & 0xFF); }
constexpr TColor RGB(int r, int g, int b) {
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr TColor ColorBits(TColor c) { return c & 0x00FFFFFF; }
constexpr bool SameColor(TColor a, TColor b) { return ColorBits(a) == ColorBits(b); }

} // namespace orvel

#pragma once

// Pixel operations that give the buttons their look: brightness and contrast,
// greying and tinting, the two 3 x 3 blurs, two-colour gradients, colour
// scaling and the caption effects. All of them work on 24-bit bitmaps; the
// rectangle operations clip to the bitmap.

#include "LayerTypes.h"
#include "TemplateTypes.h"
#include "base/Bitmap.h"

#include <QFont>
#include <QString>
#include <array>
#include <cstdint>

namespace orvel {

// A rectangle with exclusive right and bottom edges: columns Left .. Right - 1,
// rows Top .. Bottom - 1.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

inline TRect BitmapRect(const Bitmap& bitmap) {
    return {0, 0, bitmap.width(), bitmap.height()};
}

// The colour the effects leave alone while a button is rendered; below 0 none
// is. Process-wide and used on the UI thread only: the renderer sets it to the
// background colour and puts -1 back when it is done.
int32_t LockColor();
void SetLockColor(int32_t color);

// Resolves the system colour names (high byte 0xFF) to plain RGB; other values
// lose their high byte.
TColor ColorToRGB(TColor color);

// 3 x 3 kernels whose eight neighbours share one weight.
struct TFilterPreset {
    int Ring;
    int Centre;
    int Divisor;
};
inline constexpr TFilterPreset fkStrongBlur{3, 8, 32};
inline constexpr TFilterPreset fkSoftBlur{1, 10, 18};

// Blurs the pixels strictly inside `rect` (its outer ring stays) from the
// values as they were before the call; honours LockColor.
void FilterRect(const TFilterPreset& preset, Bitmap& bitmap, const TRect& rect);

using TByteTable = std::array<uint8_t, 256>;
TByteTable BrightnessContrastTable(int brightness, int contrast);
void BrightnessContrastRect(Bitmap& bitmap, int brightness, int contrast, const TRect& rect);
void GrayscaleRect(Bitmap& bitmap, const TRect& rect);
void TintRect(Bitmap& bitmap, TColor color, const TRect& rect);
// BrightnessContrastRect, then GrayscaleRect when `grey`, then TintRect with
// `tintColor` when `tint`, in one pass: the same pixels as the three one
// after the other, LockColor checked before each step.
void RecolorRect(Bitmap& bitmap, const TRect& rect, int brightness, int contrast, bool grey, bool tint,
                 TColor tintColor);
// Whole bitmap, LockColor or not.
void ReplaceColor(Bitmap& bitmap, TColor from, TColor to);
// Mean colour of `rect` after a brightness shift: kind 1 lighter, kind 2 darker.
TColor AverageColor(const Bitmap& bitmap, const TRect& rect, int kind);
// Kinds 0..3 scale every channel by 1.3, 0.7, 1.6, 0.4.
TColor ScaleColor(TColor color, int kind);

void GradientFill(Bitmap& bitmap, TColor startColor, TColor endColor, TGradEffecStyle style);
void GradientFillRect(const TRect& rect, Bitmap& bitmap, TColor startColor, TGradEffecStyle style,
                      TColor endColor);

// The per-stage caption settings of a template.
struct TCaptionSettings {
    bool SizeControl = false;
    int FontWidth = 0;  // average character width in pixels; 0 keeps the face's proportions
    int FontHeight = 0; // character cell height in pixels
    bool NoSmoothing = false;
    // Drawn at this many times the size (RenderScale.h): the font and the
    // effects' offsets grow with it.
    int Scale = 1;
};

// The font a caption is drawn with: the stage font (points at 96 dpi), with
// the cell size forced when size control is on and smoothing off on request.
QFont SelectCaptionFont(const TButtonFont& font, const TCaptionSettings& settings);
int CaptionTextWidth(const TButtonFont& font, const QString& text, const TCaptionSettings& settings);
int CaptionTextHeight(const TButtonFont& font, const QString& text, const TCaptionSettings& settings);

// Draws one caption line with its top-left cell corner at (X, Y) in the font's
// colour, with one of the twelve effects; other effect values draw nothing.
void DrawCaptionText(const QString& text, Bitmap& bitmap, const TButtonFont& font, int X, int Y,
                     TFontEfect effect, const TCaptionSettings& settings);

// How far the shadow effects push their shadow, from the default small font.
int CaptionShadowDistance();

} // namespace orvel

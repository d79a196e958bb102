#pragma once

#include "TemplateTypes.h"
#include "base/Bitmap.h"

#include <QString>
#include <cstdint>

namespace orvel {

enum TPictureFormat : uint8_t { pfrGIF = 0, PfrPNG = 1, pfrJPG = 2, pfrBMP = 3, pfrWEBP = 4 };

// How a PNG keeps the see-through area: one transparent colour, or real alpha
// on its edges in a palette with per-entry alpha or in 32-bit RGBA.
enum TPngAlpha : uint8_t { paOneBit = 0, paPalette = 1, paRgba = 2 };

// What an export does with the edges of a button. The defaults write what was
// always written: one-bit transparency of exactly the see-through colour.
struct TEdgeSettings {
    TPngAlpha PngAlpha = paOneBit;
    bool WebpLossless = true;
    int WebpQuality = 90;      // lossy WebP, 1..100
    bool AnimatedWebp = false; // WebP of an animated stage: the animation, else its first frame
    // GIF and one-bit PNG: the rim is re-mixed with this colour (the page
    // behind the button) instead of the see-through colour; below 0 it stays.
    TColor Matte = -1;
    bool operator==(const TEdgeSettings&) const = default;
};

// ".gif", ".png", ".jpg", ".bmp" or ".webp".
QString PictureFormatExtension(TPictureFormat format);

// Picture files larger than this are refused before they are read.
inline constexpr qint64 kMaxPictureFileBytes = qint64(1) << 30;

// Reads a GIF, PNG, JPEG or BMP file (chosen by the extension, in any case)
// into `holder` and proposes the colour that should count as transparent:
// - GIF: the first frame drawn on white at the logical-screen size; the colour
//   the first frame's transparent area shows (else the top-left pixel);
//   IsAnimated when it has more than one frame; CanBeTransparent from the first
//   frame's control extension (true without one);
// - PNG: partly transparent pixels blended over white; the colour the
//   transparency chunk marks, black without one;
// - JPEG and BMP: the top-left pixel.
// WMF files are not supported. Any failure empties the holder and returns
// false; `error`, when given, says why in one line.
bool LoadPictureFile(Bitmap& holder, TColor& TransparentColor, const QString& FileName, bool& IsAnimated,
                     bool& CanBeTransparent, QString* error = nullptr);

// Writes `bitmap` to FileName + the format's extension (ResultFileName, set
// before writing):
// - GIF: colours reduced as GifColorsBit says (9: the web palette, 1..8: 2^n
//   colours), the colour table cut to the colours in use; when Transparent and
//   TransparentColor occurs, exactly the pixels of that colour become
//   transparent (delay 1, restore to background);
// - PNG: a palette image of at most 256 colours at deflate level CompressLevel.
//   When Transparent and TransparentColor occurs, its pixels become
//   transparent white, and pure white pixels become near-white 0xFFFFFE so that
//   they stay visible; `bitmap` keeps that change;
// - JPEG with Quality 1..100; BMP as the 24-bit files templates store.
// The GIF writer's colour reduction is the same afterwards as before. Returns
// false on any failure, leaving an existing file as it was.
bool SaveBitmapAs(Bitmap& bitmap, const QString& FileName, TPictureFormat PictureFormat,
                  QString& ResultFileName, TColor TransparentColor, bool Transparent, int GifColorsBit,
                  int CompressLevel, int Quality, QString* error = nullptr);
// The same with edge settings: a matte for GIF and one-bit PNG, true alpha for
// PNG, and WebP (lossless or lossy, with alpha from EdgeAlpha when Transparent).
bool SaveBitmapAs(Bitmap& bitmap, const QString& FileName, TPictureFormat PictureFormat,
                  QString& ResultFileName, TColor TransparentColor, bool Transparent, int GifColorsBit,
                  int CompressLevel, int Quality, const TEdgeSettings& edges, QString* error = nullptr);

// The first pixel of exactly `color`, scanning column by column from the left
// and each column from the top; (-1, -1) when there is none.
TPointI FindColorPosition(const Bitmap& bitmap, TColor color);

} // namespace orvel

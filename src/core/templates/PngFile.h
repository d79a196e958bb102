#pragma once

#include "ColorReduction.h"

#include <QByteArray>
#include <QString>

namespace orvel {

// Reads a PNG held in memory into a 24-bit bitmap; pixels that are partly or
// fully transparent are blended over white. When the PNG has a transparency
// chunk, `transparentColor` receives the colour it marks: for a palette image
// the first entry it makes fully transparent (else its most transparent one),
// for grey and colour images the colour it names, in 8 bits. Returns whether
// such a chunk was present in `hasTransparency`. Sizes beyond
// IsAcceptableImageSize, damaged and truncated files fail; `out` is then
// unchanged and `error` says why.
bool ReadPng(const QByteArray& data, Bitmap& out, TColor* transparentColor = nullptr,
             bool* hasTransparency = nullptr, QString* error = nullptr);

// Writes `image` as a palette PNG (bit depth 1, 2, 4 or 8 as the palette
// needs) with deflate level `compressLevel` (0..9). Its transparent entry,
// when it has one, is the only fully transparent entry of the transparency chunk.
bool WritePng(const TIndexedImage& image, int compressLevel, QByteArray& out, QString* error = nullptr);

// Writes `image` as a palette PNG whose entries carry their own alpha
// (`alpha[i]` for entry i, 255 opaque; its TransparentIndex is not used). The
// palette keeps its order, and the transparency chunk lists the entries up
// to the last one that is not opaque: put the entries with alpha first.
bool WritePngWithAlphaPalette(const TIndexedImage& image, const std::vector<uint8_t>& alpha, int compressLevel,
                              QByteArray& out, QString* error = nullptr);

} // namespace orvel

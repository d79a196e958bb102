#pragma once

#include "base/Bitmap.h"

#include <QByteArray>
#include <QString>

namespace orvel {

// Each scan of a progressive JPEG is a pass over the whole picture; real
// files have a few dozen, so a file with more is refused rather than decoded
// for minutes.
inline constexpr int kMaxJpegScans = 500;

// Reads a JPEG held in memory into a 24-bit bitmap: baseline and progressive,
// grey, YCbCr, RGB, CMYK and YCCK. A file cut short gives the rows the
// decoder could make (the rest grey), as viewers show it. Sizes beyond
// IsAcceptableImageSize and damaged headers fail; `out` is then unchanged.
bool ReadJpeg(const QByteArray& data, Bitmap& out, QString* error = nullptr);

// Encodes `bitmap` as a colour JPEG with quality 1..100 (values outside are
// brought into that range).
bool WriteJpeg(const Bitmap& bitmap, int quality, QByteArray& out, QString* error = nullptr);

} // namespace orvel

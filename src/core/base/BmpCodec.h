#pragma once

#include "Bitmap.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace orvel {

// Reads a BMP file held in memory into a 24-bit bitmap: 1, 2, 4, 8, 16, 24 and
// 32 bits per pixel, uncompressed, RLE4, RLE8 and bit fields; bottom-up and
// top-down rows; the OS/2 core header and the Windows 40/52/56/108/124-byte
// headers. Alpha is dropped. Never reads outside [data, data + size) and refuses
// sizes beyond IsAcceptableImageSize. On failure returns false, leaves `out`
// unchanged and, when `error` is given, says why in one line.
bool ReadBmp(const uint8_t* data, size_t size, Bitmap& out, QString* error = nullptr);
bool ReadBmp(const QByteArray& data, Bitmap& out, QString* error = nullptr);
bool ReadBmpFile(const QString& fileName, Bitmap& out, QString* error = nullptr);

// Writes the one layout stored templates use: "BM", file size, reserved 0,
// pixel offset 54; a 40-byte information header with a positive height
// (bottom-up rows), 1 plane, 24 bits, no compression, image size = padded row
// size x height, resolutions 0, no palette; rows padded with zero bytes.
// An empty bitmap gives an empty array.
QByteArray WriteBmp(const Bitmap& bitmap);

} // namespace orvel

/*
 * Implements the 24-bit B G R bitmap. Every size passes IsAcceptableImageSize before storage is
 * allocated, each row is padded to a multiple of 4 bytes, and all pixel access goes through
 * scanLine, which steps by that padded stride. Storage starts zeroed, so a new bitmap is black
 * unless another fill is asked for. setSize builds a new bitmap and copies the overlapping
 * top-left block into it row by row. view lends the storage to Qt without copying, while fromImage
 * copies a QImage in.
 */
#include "Bitmap.h"

#include <algorithm>
#include <cstring>

namespace orvel {

bool IsAcceptableImageSize(int64_t width, int64_t height) {
    if (width < 0 || height < 0) return false;
    if (width > kMaxImageSide || height > kMaxImageSide) return false;
    // Both sides are at most 16384 here, so the 64-bit product cannot overflow: 16384 x 4096 =
    // 2^26 is accepted, while 16384 x 4097 is refused.
    return width * height <= kMaxImagePixels;
}

// Rounds three bytes per pixel up to the next multiple of 4: width 5 gives 15 bytes, and (15 + 3)
// & ~3 = 16.
static int StrideFor(int width) { return ((width * 3) + 3) & ~3; }

Bitmap::Bitmap(int width, int height, TColor fill) {
    // A refused size or a zero side leaves the default bitmap with no storage, so a 0 x 10 request
    // ends up as 0 x 0, not 0 x 10.
    if (!IsAcceptableImageSize(width, height) || width == 0 || height == 0) return;
    FWidth = width;
    FHeight = height;
    FStride = StrideFor(width);
    FData.assign(size_t(FStride) * size_t(height), 0);
    // Only the 24 colour bits decide whether the second pass is needed; the high byte is ignored,
    // so clInvalid fills white.
    if (ColorBits(fill) != 0) this->fill(fill);
}

bool Bitmap::setSize(int width, int height, TColor fill) {
    if (!IsAcceptableImageSize(width, height)) return false;
    // An unchanged size returns before `fill` is used, so the content stays exactly as it was.
    if (width == FWidth && height == FHeight) return true;
    Bitmap resized(width, height, fill);
    const int w = std::min(width, FWidth);
    const int h = std::min(height, FHeight);
    // Nothing to keep from an empty picture (its rows have no storage to copy from).
    if (w > 0)
        for (int y = 0; y < h; ++y) std::memcpy(resized.scanLine(y), scanLine(y), size_t(w) * 3);
    *this = std::move(resized);
    return true;
}

void Bitmap::fill(TColor color) {
    const uint8_t b = GetBValue(color), g = GetGValue(color), r = GetRValue(color);
    for (int y = 0; y < FHeight; ++y) {
        uint8_t* p = scanLine(y);
        for (int x = 0; x < FWidth; ++x, p += 3) {
            p[0] = b;
            p[1] = g;
            p[2] = r;
        }
    }
}

TColor Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return clInvalid;
    const uint8_t* p = scanLine(y) + x * 3;
    return RGB(p[2], p[1], p[0]);
}

void Bitmap::setPixel(int x, int y, TColor color) {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return;
    uint8_t* p = scanLine(y) + x * 3;
    p[0] = GetBValue(color);
    p[1] = GetGValue(color);
    p[2] = GetRValue(color);
}

// The non-const overload hands Qt writable memory, so painting on the returned image changes this
// bitmap's pixels directly.
QImage Bitmap::view() {
    if (isEmpty()) return {};
    return QImage(FData.data(), FWidth, FHeight, FStride, QImage::Format_BGR888);
}

QImage Bitmap::view() const {
    if (isEmpty()) return {};
    return QImage(FData.data(), FWidth, FHeight, FStride, QImage::Format_BGR888);
}

Bitmap Bitmap::fromImage(const QImage& image) {
    if (image.isNull()) return {};
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    Bitmap result(bgr.width(), bgr.height());
    // A QImage larger than IsAcceptableImageSize allows makes the constructor leave the result
    // empty, and that empty bitmap is returned.
    if (result.isEmpty()) return result;
    for (int y = 0; y < result.FHeight; ++y)
        std::memcpy(result.scanLine(y), bgr.constScanLine(y), size_t(result.FWidth) * 3);
    return result;
}

bool Bitmap::operator==(const Bitmap& other) const {
    if (FWidth != other.FWidth || FHeight != other.FHeight) return false;
    for (int y = 0; y < FHeight; ++y)
        if (std::memcmp(scanLine(y), other.scanLine(y), size_t(FWidth) * 3) != 0) return false;
    return true;
}

} // namespace orvel

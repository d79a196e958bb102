#pragma once

#include "Color.h"

#include <QImage>
#include <cstdint>
#include <vector>

namespace orvel {

// The largest picture any reader of outside bytes will decode or any stored
// size will produce. Larger claims are treated as corrupt input rather than
// driving a huge allocation.
inline constexpr int kMaxImageSide = 16384;
inline constexpr int64_t kMaxImagePixels = int64_t(1) << 26; // 64 Mpx, 192 MiB at 24 bits

// True when width x height is a size a bitmap may take (0 x 0 included).
bool IsAcceptableImageSize(int64_t width, int64_t height);

// A 24-bit picture: B G R bytes per pixel, rows top-down in memory, each row
// padded to a multiple of 4 bytes. The empty bitmap is 0 x 0.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, TColor fill = clBlack);

    int width() const { return FWidth; }
    int height() const { return FHeight; }
    bool isEmpty() const { return FWidth == 0 || FHeight == 0; }
    int stride() const { return FStride; }

    // Changes the size keeping the top-left content; new pixels get `fill`.
    // Sizes outside IsAcceptableImageSize are refused (returns false, nothing changes).
    bool setSize(int width, int height, TColor fill = clBlack);
    void clear() { *this = Bitmap(); }
    void fill(TColor color);

    // Out-of-range reads give clInvalid; out-of-range writes do nothing.
    TColor pixel(int x, int y) const;
    void setPixel(int x, int y, TColor color);

    uint8_t* scanLine(int y) { return FData.data() + size_t(y) * size_t(FStride); }
    const uint8_t* scanLine(int y) const { return FData.data() + size_t(y) * size_t(FStride); }
    const uint8_t* bits() const { return FData.data(); }
    size_t byteCount() const { return FData.size(); }

    // Wraps the pixels as a QImage without copying; valid while this bitmap
    // is neither resized nor destroyed. Empty bitmaps give a null image.
    QImage view();
    QImage view() const;

    // Deep copy of a QImage in any format (alpha is dropped, not blended).
    static Bitmap fromImage(const QImage& image);

    bool operator==(const Bitmap& other) const;

private:
    int FWidth = 0;
    int FHeight = 0;
    int FStride = 0;
    std::vector<uint8_t> FData;
};

} // namespace orvel

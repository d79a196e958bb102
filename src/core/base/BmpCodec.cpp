#include "BmpCodec.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace orvel {

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
// Nothing we decode comes near this; a larger file is a mistake, not a picture.
constexpr qint64 kMaxBmpFileSize = qint64(1) << 30;

enum : uint32_t { kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitFields = 3, kBiAlphaBitFields = 6 };

uint16_t U16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
void PutU16(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void PutU32(uint8_t* p, uint32_t v) {
    PutU16(p, v);
    PutU16(p + 2, v >> 16);
}

bool Fail(QString* error, const char* message) {
    if (error) *error = QString::fromLatin1(message);
    return false;
}

// One colour channel of a bit-field pixel, scaled to 0..255 so that a full
// channel of any width gives 255 (5-bit white is 255, not 248).
class Channel {
public:
    explicit Channel(uint32_t mask)
        : FMask(mask), FShift(mask ? std::countr_zero(mask) : 0), FMax(mask >> FShift) {}
    uint8_t operator()(uint32_t pixel) const {
        if (FMax == 0) return 0; // an absent channel reads as 0
        const uint64_t value = (pixel & FMask) >> FShift;
        return uint8_t((value * 255 + FMax / 2) / FMax);
    }

private:
    uint32_t FMask;
    int FShift;
    uint32_t FMax;
};

struct Format {
    int64_t width = 0;
    int64_t height = 0; // always positive; topDown says the row order
    bool topDown = false;
    int bitCount = 0;
    uint32_t compression = kBiRgb;
    uint32_t masks[3] = {0, 0, 0}; // red, green, blue
    bool defaultMasks = true;
    // B G R triples; entries the file does not give stay black, so any index
    // byte, in range or not, reads a colour without a bounds check.
    std::array<uint8_t, 256 * 3> palette{};
};

bool IsKnownHeaderSize(uint32_t size) {
    switch (size) {
    case 12:  // OS/2 1.x
    case 16:  // OS/2 2.x, shortened
    case 40:  // Windows 3
    case 52:  // with colour masks
    case 56:  // with colour and alpha masks
    case 64:  // OS/2 2.x, full
    case 108: // Windows 4
    case 124: // Windows 5
        return true;
    default:
        return false;
    }
}

bool ReadFormat(const uint8_t* data, size_t size, Format& f, size_t& pixelOffset, QString* error) {
    const char* truncated = "BMP file is truncated";
    if (size < 2 || data[0] != 'B' || data[1] != 'M') return Fail(error, "Not a BMP file");
    if (size < kFileHeaderSize + 4) return Fail(error, truncated);
    // The file size field at offset 2 is wrong in too many real files to be
    // worth reading; the buffer size is what counts.
    pixelOffset = U32(data + 10);
    const uint32_t headerSize = U32(data + kFileHeaderSize);
    if (!IsKnownHeaderSize(headerSize)) return Fail(error, "Unsupported BMP header");
    if (size - kFileHeaderSize < headerSize) return Fail(error, truncated);

    const uint8_t* h = data + kFileHeaderSize;
    const bool core = headerSize == 12;
    uint32_t colorsUsed = 0;
    if (core) {
        f.width = U16(h + 4);
        f.height = U16(h + 6);
        f.bitCount = U16(h + 10);
    } else {
        f.width = int32_t(U32(h + 4));
        f.height = int32_t(U32(h + 8));
        f.bitCount = U16(h + 14);
        if (headerSize >= 20) f.compression = U32(h + 16);
        if (headerSize >= 36) colorsUsed = U32(h + 32);
    }
    // The planes field is ignored: it carries nothing a reader needs.

    if (f.width <= 0 || f.height == 0) return Fail(error, "Invalid BMP image size");
    f.topDown = f.height < 0;
    f.height = f.topDown ? -f.height : f.height;
    if (!IsAcceptableImageSize(f.width, f.height)) return Fail(error, "BMP image is too large");

    switch (f.compression) {
    case kBiRgb:
    case kBiRle8:
    case kBiRle4:
        break;
    case kBiBitFields:
    case kBiAlphaBitFields:
        // In the 64-byte OS/2 header, 3 means Huffman 1D rather than bit fields.
        if (headerSize == 64) return Fail(error, "Unsupported BMP compression");
        break;
    default: // JPEG, PNG, RLE24 and the like
        return Fail(error, "Unsupported BMP compression");
    }

    switch (f.bitCount) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return Fail(error, "Unsupported BMP bit depth");
    }

    bool supported = true;
    if (f.compression == kBiRle8 || f.compression == kBiRle4) {
        // Run-length streams are laid out bottom-up; a top-down one has no defined meaning.
        supported = !f.topDown && f.bitCount == (f.compression == kBiRle8 ? 8 : 4);
    } else if (f.compression != kBiRgb) {
        supported = f.bitCount == 16 || f.bitCount == 32;
    }
    if (!supported) return Fail(error, "Unsupported BMP compression");

    size_t paletteStart = kFileHeaderSize + headerSize;
    if (f.bitCount == 16) {
        f.masks[0] = 0x7C00;
        f.masks[1] = 0x03E0;
        f.masks[2] = 0x001F;
    } else if (f.bitCount == 32) {
        f.masks[0] = 0xFF0000;
        f.masks[1] = 0x00FF00;
        f.masks[2] = 0x0000FF;
    }
    if (f.compression == kBiBitFields || f.compression == kBiAlphaBitFields) {
        const uint8_t* m = h + kInfoHeaderSize;
        if (headerSize == kInfoHeaderSize) {
            // The masks follow the short header; the alpha one is there only when announced.
            const size_t maskBytes = f.compression == kBiAlphaBitFields ? 16 : 12;
            if (size - paletteStart < maskBytes) return Fail(error, truncated);
            m = data + paletteStart;
            paletteStart += maskBytes;
        }
        for (int i = 0; i < 3; ++i)
            f.masks[i] = U32(m + 4 * i);
        f.defaultMasks = false;
    }

    const size_t entrySize = core ? 3 : 4;
    if (pixelOffset >= size) return Fail(error, truncated);
    if (pixelOffset < paletteStart) return Fail(error, "Invalid BMP pixel offset");
    if (colorsUsed > (size - paletteStart) / entrySize) return Fail(error, "BMP palette is truncated");

    if (f.bitCount <= 8) {
        const size_t maxEntries = size_t(1) << f.bitCount;
        // OS/2 1.x files have no count and may carry a short palette: the
        // pixel offset bounds it. Entries past the offset are never read.
        size_t count = colorsUsed != 0 ? colorsUsed : maxEntries;
        count = std::min({count, maxEntries, (pixelOffset - paletteStart) / entrySize});
        for (size_t i = 0; i < count; ++i)
            std::memcpy(&f.palette[i * 3], data + paletteStart + i * entrySize, 3);
    }
    return true;
}

void DecodeRow(const uint8_t* src, uint8_t* dst, const Format& f, const Channel* channels) {
    const int width = int(f.width);
    switch (f.bitCount) {
    case 1:
    case 2:
    case 4:
    case 8: {
        const int bits = f.bitCount;
        const int valueMask = (1 << bits) - 1;
        for (int x = 0; x < width; ++x, dst += 3) {
            const size_t bit = size_t(x) * size_t(bits);
            const int index = (src[bit >> 3] >> (8 - bits - int(bit & 7))) & valueMask;
            std::memcpy(dst, &f.palette[size_t(index) * 3], 3);
        }
        break;
    }
    case 16:
        for (int x = 0; x < width; ++x, dst += 3) {
            const uint32_t v = U16(src + 2 * x);
            dst[0] = channels[2](v);
            dst[1] = channels[1](v);
            dst[2] = channels[0](v);
        }
        break;
    case 24:
        std::memcpy(dst, src, size_t(width) * 3);
        break;
    case 32:
        if (f.defaultMasks) {
            for (int x = 0; x < width; ++x, dst += 3, src += 4)
                std::memcpy(dst, src, 3);
            break;
        }
        for (int x = 0; x < width; ++x, dst += 3) {
            const uint32_t v = U32(src + 4 * x);
            dst[0] = channels[2](v);
            dst[1] = channels[1](v);
            dst[2] = channels[0](v);
        }
        break;
    }
}

bool DecodeUncompressed(const uint8_t* src, size_t size, const Format& f, Bitmap& image) {
    const uint64_t rowBits = uint64_t(f.width) * uint64_t(f.bitCount);
    const uint64_t rowBytes = (rowBits + 31) / 32 * 4;
    // Some writers leave the padding off the last row; the pixels are all there.
    const uint64_t needed = rowBytes * uint64_t(f.height - 1) + (rowBits + 7) / 8;
    if (size < needed) return false;
    const Channel channels[3] = {Channel(f.masks[0]), Channel(f.masks[1]), Channel(f.masks[2])};
    const int height = int(f.height);
    for (int row = 0; row < height; ++row)
        DecodeRow(src + size_t(row) * rowBytes, image.scanLine(f.topDown ? row : height - 1 - row), f,
                  channels);
    return true;
}

// Pixels the stream skips (deltas, early end of line or picture) stay black, as
// the bitmap starts out; palette entry 0 is an arbitrary colour. A stream that
// ends before its end-of-picture code keeps what it drew: files without the
// final code are common and the rows they hold are sound.
void DecodeRle(const uint8_t* src, size_t size, const Format& f, Bitmap& image) {
    const bool rle4 = f.compression == kBiRle4;
    const int64_t width = f.width;
    const int64_t height = f.height;
    int64_t x = 0;
    int64_t y = 0; // rows counted from the bottom of the picture
    size_t pos = 0;

    // Pixels past the end of a row are dropped, not wrapped to the next one.
    auto put = [&](unsigned index) {
        if (x < width) std::memcpy(image.scanLine(int(height - 1 - y)) + x * 3, &f.palette[index * 3], 3);
        ++x;
    };

    while (y < height && size - pos >= 2) {
        const unsigned count = src[pos];
        const unsigned value = src[pos + 1];
        pos += 2;
        if (count > 0) { // a run of one index (RLE4: two alternating ones)
            const unsigned shown = unsigned(std::clamp<int64_t>(width - x, 0, count));
            for (unsigned i = 0; i < shown; ++i)
                put(rle4 ? ((i & 1) ? value & 15 : value >> 4) : value);
            x += count - shown;
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            ++y;
            break;
        case 1: // end of picture
            return;
        case 2: // move right and up
            if (size - pos < 2) return;
            x += src[pos];
            y += src[pos + 1];
            pos += 2;
            break;
        default: { // `value` literal pixels, padded to an even byte count
            const size_t bytes = rle4 ? (value + 1) / 2 : value;
            if (size - pos < bytes) return;
            for (unsigned i = 0; i < value; ++i) {
                if (rle4) {
                    const uint8_t pair = src[pos + i / 2];
                    put((i & 1) ? pair & 15 : pair >> 4);
                } else {
                    put(src[pos + i]);
                }
            }
            pos += std::min(bytes + (bytes & 1), size - pos);
            break;
        }
        }
    }
}

} // namespace

bool ReadBmp(const uint8_t* data, size_t size, Bitmap& out, QString* error) {
    if (data == nullptr) size = 0;
    Format format;
    size_t pixelOffset = 0;
    if (!ReadFormat(data, size, format, pixelOffset, error)) return false;

    Bitmap image(int(format.width), int(format.height), clBlack);
    const uint8_t* pixels = data + pixelOffset;
    const size_t available = size - pixelOffset;
    if (format.compression == kBiRle8 || format.compression == kBiRle4) {
        DecodeRle(pixels, available, format, image);
    } else if (!DecodeUncompressed(pixels, available, format, image)) {
        return Fail(error, "BMP file is truncated");
    }
    out = std::move(image);
    return true;
}

bool ReadBmp(const QByteArray& data, Bitmap& out, QString* error) {
    return ReadBmp(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()), out, error);
}

bool ReadBmpFile(const QString& fileName, Bitmap& out, QString* error) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return Fail(error, "Cannot open the BMP file");
    if (!file.isSequential() && file.size() > kMaxBmpFileSize) return Fail(error, "BMP file is too large");
    // Read in pieces so that a pipe or device without a known size is still bounded.
    QByteArray bytes;
    if (!file.isSequential()) bytes.reserve(qsizetype(file.size()));
    for (;;) {
        const QByteArray chunk = file.read(qint64(1) << 20);
        if (chunk.isEmpty()) break;
        if (bytes.size() + chunk.size() > kMaxBmpFileSize) return Fail(error, "BMP file is too large");
        bytes += chunk;
    }
    if (file.error() != QFileDevice::NoError) return Fail(error, "Cannot read the BMP file");
    return ReadBmp(bytes, out, error);
}

QByteArray WriteBmp(const Bitmap& bitmap) {
    if (bitmap.isEmpty()) return {};
    constexpr uint32_t kHeaderBytes = kFileHeaderSize + kInfoHeaderSize;
    const int width = bitmap.width();
    const int height = bitmap.height();
    const uint32_t rowBytes = (uint32_t(width) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * uint32_t(height);

    QByteArray result(qsizetype(kHeaderBytes + imageBytes), '\0');
    uint8_t* p = reinterpret_cast<uint8_t*>(result.data());
    p[0] = 'B';
    p[1] = 'M';
    PutU32(p + 2, kHeaderBytes + imageBytes);
    PutU32(p + 10, kHeaderBytes);
    uint8_t* info = p + kFileHeaderSize;
    PutU32(info + 0, kInfoHeaderSize);
    PutU32(info + 4, uint32_t(width));
    PutU32(info + 8, uint32_t(height));
    PutU16(info + 12, 1);
    PutU16(info + 14, 24);
    PutU32(info + 20, imageBytes);
    // Compression, resolutions and colour counts stay 0.

    // The array starts zeroed, so the row padding needs no writing.
    uint8_t* row = p + kHeaderBytes;
    for (int y = height - 1; y >= 0; --y, row += rowBytes)
        std::memcpy(row, bitmap.scanLine(y), size_t(width) * 3);
    return result;
}

} // namespace orvel

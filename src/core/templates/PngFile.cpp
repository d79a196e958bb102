// libpng reports errors with longjmp. The functions that call setjmp below
// hold only plain C data, and everything they fill lives in a job record owned
// by the caller, so a longjmp never skips a destructor or leaves a value
// indeterminate. Memory they take is plain malloc, freed by the caller.
#include "PngFile.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace orvel {

namespace {

constexpr size_t kMessageSize = 160;

void KeepMessage(char* target, const char* message) {
    std::strncpy(target, message ? message : "PNG error", kMessageSize - 1);
    target[kMessageSize - 1] = '\0';
}

// ---- reading ----

struct PngReadJob {
    const uint8_t* data;
    size_t size;
    size_t position;
    uint32_t width;
    uint32_t height;
    unsigned char* rgba; // width * height * 4, malloc
    png_bytep* rows;     // malloc
    int hasTransparency;
    uint8_t transparent[3]; // R G B
    char message[kMessageSize];
};

void ReadError(png_structp png, png_const_charp message) {
    KeepMessage(static_cast<PngReadJob*>(png_get_error_ptr(png))->message, message);
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

void ReadData(png_structp png, png_bytep target, size_t length) {
    auto* job = static_cast<PngReadJob*>(png_get_io_ptr(png));
    if (length > job->size - job->position) png_error(png, "Truncated PNG");
    std::memcpy(target, job->data + job->position, length);
    job->position += length;
}

uint8_t To8Bits(unsigned value, int bitDepth) {
    if (bitDepth == 16) return uint8_t(value >> 8);
    if (bitDepth >= 8) return uint8_t(value);
    const unsigned top = (1u << bitDepth) - 1;
    return uint8_t(std::min(value, top) * 255 / top);
}

void NoteTransparency(png_structp png, png_infop info, PngReadJob* job) {
    if (!png_get_valid(png, info, PNG_INFO_tRNS)) return;
    png_bytep alpha = nullptr;
    int count = 0;
    png_color_16p color = nullptr;
    png_get_tRNS(png, info, &alpha, &count, &color);
    const int bitDepth = png_get_bit_depth(png, info);
    switch (png_get_color_type(png, info)) {
    case PNG_COLOR_TYPE_PALETTE: {
        png_colorp palette = nullptr;
        int entries = 0;
        if (!alpha || !png_get_PLTE(png, info, &palette, &entries)) return;
        const int n = std::min(count, entries);
        int best = -1;
        for (int i = 0; i < n; ++i)
            if (best < 0 || alpha[i] < alpha[best]) best = i;
        if (best < 0) return;
        job->hasTransparency = 1;
        job->transparent[0] = palette[best].red;
        job->transparent[1] = palette[best].green;
        job->transparent[2] = palette[best].blue;
        return;
    }
    case PNG_COLOR_TYPE_GRAY:
        if (!color) return;
        job->hasTransparency = 1;
        job->transparent[0] = job->transparent[1] = job->transparent[2] = To8Bits(color->gray, bitDepth);
        return;
    case PNG_COLOR_TYPE_RGB:
        if (!color) return;
        job->hasTransparency = 1;
        job->transparent[0] = To8Bits(color->red, bitDepth);
        job->transparent[1] = To8Bits(color->green, bitDepth);
        job->transparent[2] = To8Bits(color->blue, bitDepth);
        return;
    default:
        return;
    }
}

// libpng's own allocations are small for any picture we accept (the pixels
// are ours). A larger request comes from a chunk claiming a huge length, which
// libpng would otherwise try to allocate whole; it gets nothing and skips the chunk.
constexpr png_alloc_size_t kMaxLibpngAllocation = png_alloc_size_t(16) << 20;

png_voidp LimitedMalloc(png_structp, png_alloc_size_t size) {
    return size > kMaxLibpngAllocation ? nullptr : std::malloc(size);
}

void PlainFree(png_structp, png_voidp pointer) {
    std::free(pointer);
}

int DecodePng(PngReadJob* job) {
    png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, job, ReadError, IgnoreWarning, nullptr,
                                               LimitedMalloc, PlainFree);
    if (!png) return 0;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return 0;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return 0;
    }
    png_set_read_fn(png, job, ReadData);
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_read_info(png, info);
    job->width = png_get_image_width(png, info);
    job->height = png_get_image_height(png, info);
    if (job->width == 0 || job->height == 0 || !IsAcceptableImageSize(job->width, job->height))
        png_error(png, "Unacceptable PNG size");
    NoteTransparency(png, info, job);

    png_set_expand(png); // palette and low grey to 8 bits, the transparency chunk to alpha
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(job->width) * 4) png_error(png, "Unexpected PNG layout");

    job->rgba = static_cast<unsigned char*>(std::malloc(size_t(job->width) * job->height * 4));
    job->rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * job->height));
    if (!job->rgba || !job->rows) png_error(png, "Out of memory");
    for (uint32_t y = 0; y < job->height; ++y)
        job->rows[y] = job->rgba + size_t(y) * job->width * 4;
    png_read_image(png, job->rows);
    // What follows the image data (text, time, the end chunk) is not needed.
    png_destroy_read_struct(&png, &info, nullptr);
    return 1;
}

// ---- writing ----

struct PngWriteJob {
    uint32_t width;
    uint32_t height;
    int bitDepth;
    int level;
    png_color palette[256];
    int paletteSize;
    png_byte alpha[256];
    int alphaCount;
    png_bytep* rows; // one index a byte; libpng packs them
    unsigned char* out;
    size_t outSize;
    size_t outCapacity;
    char message[kMessageSize];
};

void WriteError(png_structp png, png_const_charp message) {
    KeepMessage(static_cast<PngWriteJob*>(png_get_error_ptr(png))->message, message);
    png_longjmp(png, 1);
}

void WriteData(png_structp png, png_bytep data, size_t length) {
    auto* job = static_cast<PngWriteJob*>(png_get_io_ptr(png));
    if (length > job->outCapacity - job->outSize) {
        size_t capacity = std::max<size_t>(job->outCapacity * 2, 4096);
        while (capacity - job->outSize < length)
            capacity *= 2;
        auto* grown = static_cast<unsigned char*>(std::realloc(job->out, capacity));
        if (!grown) png_error(png, "Out of memory");
        job->out = grown;
        job->outCapacity = capacity;
    }
    std::memcpy(job->out + job->outSize, data, length);
    job->outSize += length;
}

void FlushNothing(png_structp) {}

int EncodePng(PngWriteJob* job) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, job, WriteError, IgnoreWarning);
    if (!png) return 0;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return 0;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return 0;
    }
    png_set_write_fn(png, job, WriteData, FlushNothing);
    png_set_compression_level(png, job->level);
    png_set_IHDR(png, info, job->width, job->height, job->bitDepth, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, job->palette, job->paletteSize);
    if (job->alphaCount > 0) png_set_tRNS(png, info, job->alpha, job->alphaCount, nullptr);
    png_write_info(png, info);
    if (job->bitDepth < 8) png_set_packing(png);
    png_write_image(png, job->rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return 1;
}

} // namespace

bool ReadPng(const QByteArray& data, Bitmap& out, TColor* transparentColor, bool* hasTransparency,
             QString* error) {
    PngReadJob job{};
    job.data = reinterpret_cast<const uint8_t*>(data.constData());
    job.size = size_t(data.size());
    const bool decoded = DecodePng(&job) != 0;
    std::free(job.rows);
    if (!decoded) {
        std::free(job.rgba);
        if (error) *error = QString::fromLatin1(job.message[0] ? job.message : "Cannot read the PNG");
        return false;
    }
    Bitmap picture(int(job.width), int(job.height));
    for (uint32_t y = 0; y < job.height; ++y) {
        const unsigned char* source = job.rgba + size_t(y) * job.width * 4;
        uint8_t* target = picture.scanLine(int(y));
        for (uint32_t x = 0; x < job.width; ++x, source += 4, target += 3) {
            const unsigned a = source[3];
            for (int c = 0; c < 3; ++c)
                target[2 - c] = uint8_t((source[c] * a + 255 * (255 - a) + 127) / 255);
        }
    }
    std::free(job.rgba);
    out = std::move(picture);
    if (hasTransparency) *hasTransparency = job.hasTransparency != 0;
    if (transparentColor && job.hasTransparency)
        *transparentColor = RGB(job.transparent[0], job.transparent[1], job.transparent[2]);
    return true;
}

bool WritePng(const TIndexedImage& image, int compressLevel, QByteArray& out, QString* error) {
    auto fail = [error](const char* text) {
        if (error) *error = QString::fromLatin1(text);
        return false;
    };
    const size_t entries = image.Palette.size();
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Pixels.size() != size_t(image.Width) * size_t(image.Height))
        return fail("No picture to write");
    if (entries == 0 || entries > 256) return fail("Bad palette");
    if (size_t(*std::max_element(image.Pixels.begin(), image.Pixels.end())) >= entries)
        return fail("Index beyond the palette");

    // The transparent entry goes first, so the transparency chunk is one byte.
    std::vector<uint8_t> order(entries); // new index of each old one
    const bool transparent = image.TransparentIndex >= 0 && size_t(image.TransparentIndex) < entries;
    int next = transparent ? 1 : 0;
    for (size_t i = 0; i < entries; ++i)
        order[i] = transparent && int(i) == image.TransparentIndex ? 0 : uint8_t(next++);

    PngWriteJob job{};
    job.width = uint32_t(image.Width);
    job.height = uint32_t(image.Height);
    job.bitDepth = entries <= 2 ? 1 : entries <= 4 ? 2 : entries <= 16 ? 4 : 8;
    job.level = std::clamp(compressLevel, 0, 9);
    job.paletteSize = int(entries);
    for (size_t i = 0; i < entries; ++i)
        job.palette[order[i]] = {GetRValue(image.Palette[i]), GetGValue(image.Palette[i]),
                                 GetBValue(image.Palette[i])};
    if (transparent) {
        job.alpha[0] = 0;
        job.alphaCount = 1;
    }
    std::vector<uint8_t> pixels(image.Pixels.size());
    std::transform(image.Pixels.begin(), image.Pixels.end(), pixels.begin(),
                   [&](uint8_t i) { return order[i]; });
    std::vector<png_bytep> rows(size_t(image.Height));
    for (int y = 0; y < image.Height; ++y)
        rows[size_t(y)] = pixels.data() + size_t(y) * size_t(image.Width);
    job.rows = rows.data();

    const bool encoded = EncodePng(&job) != 0;
    if (encoded) {
        try {
            out = QByteArray(reinterpret_cast<const char*>(job.out), qsizetype(job.outSize));
        } catch (...) {
            std::free(job.out);
            return fail("Out of memory");
        }
    } else if (error) {
        *error = QString::fromLatin1(job.message[0] ? job.message : "Cannot write the PNG");
    }
    std::free(job.out);
    return encoded;
}

} // namespace orvel

/*
 * Encodes a TAlphaImage into PNG bytes in memory, either as 8-bit RGBA through libpng or as a
 * palette with per-entry alpha through libimagequant. The RGBA path fills a TPngJob with row
 * pointers and a level; Encode drives libpng, Append gathers the output in a growing malloc
 * buffer, and OnError stores the message and longjmps back to Encode's setjmp. Finish copies the
 * bytes out and frees the buffer. The palette path quantises to at most 256 colours, reorders the
 * palette so translucent entries come first and remaps the pixels before WritePngWithAlphaPalette
 * writes them. Both paths refuse an empty image or one whose byte count is not width × height × 4.
 */
#include "AlphaPng.h"
#include "PngFile.h"

#include <libimagequant.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace orvel {

namespace {

// Everything the libpng calls touch lives here, so that a longjmp out of
// libpng skips no destructor. libpng writes the 32-bit RGBA files.
struct TPngJob {
    uint32_t width = 0, height = 0;
    int level = 7;
    // Borrowed row pointers, one per image row; the job does not own them.
    png_bytep* rows = nullptr;
    // Output buffer owned by the job from realloc until Finish frees it.
    unsigned char* out = nullptr;
    size_t outSize = 0, outCapacity = 0;
    // snprintf cuts a longer libpng message to 127 characters and a terminator.
    char message[128] = {};
};

void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* job = static_cast<TPngJob*>(png_get_io_ptr(png));
    if (job->outSize + length > job->outCapacity) {
        // Capacity doubles, or grows to this chunk plus 4096 when that is larger: the first 8-byte
        // write into an empty buffer asks for 4104 bytes.
        size_t capacity = std::max<size_t>(job->outCapacity * 2, job->outSize + length + 4096);
        auto* grown = static_cast<unsigned char*>(std::realloc(job->out, capacity));
        // The old buffer stays in job->out after a failed realloc, so Finish still frees it after
        // png_error jumps out.
        if (!grown) png_error(png, "Out of memory");
        job->out = grown;
        job->outCapacity = capacity;
    }
    std::memcpy(job->out + job->outSize, data, length);
    job->outSize += length;
}

// The output goes to memory, so there is nothing to flush.
void Flush(png_structp) {}

void OnError(png_structp png, png_const_charp text) {
    auto* job = static_cast<TPngJob*>(png_get_error_ptr(png));
    std::snprintf(job->message, sizeof job->message, "%s", text);
    // Control returns to the setjmp in Encode, which destroys the libpng structs and returns
    // false.
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

bool Encode(TPngJob* job) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, job, OnError, OnWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // When info is null the || skips setjmp; otherwise setjmp returns 0 now and nonzero after a
    // longjmp from OnError.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, job, Append, Flush);
    png_set_compression_level(png, job->level);
    // 8 bits per channel and RGBA match the 4 bytes per pixel that Valid checks.
    png_set_IHDR(png, info, job->width, job->height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, job->rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool Finish(TPngJob& job, QByteArray& out, QString* error) {
    const bool ok = Encode(&job);
    if (ok)
        out = QByteArray(reinterpret_cast<const char*>(job.out), qsizetype(job.outSize));
    else if (error)
        *error = QString::fromLatin1(job.message[0] ? job.message : "Cannot write the PNG");
    std::free(job.out);
    return ok;
}

bool Fail(QString* error, const char* text) {
    if (error) *error = QString::fromLatin1(text);
    return false;
}

bool Valid(const TAlphaImage& image) {
    // The product is formed in size_t so that large width and height do not overflow int.
    return !image.isEmpty() && image.Rgba.size() == size_t(image.Width) * size_t(image.Height) * 4;
}

struct TLiqFree {
    void operator()(liq_attr* p) const { liq_attr_destroy(p); }
    void operator()(liq_image* p) const { liq_image_destroy(p); }
    void operator()(liq_result* p) const { liq_result_destroy(p); }
};

} // namespace

bool WritePngRgba(const TAlphaImage& image, int compressLevel, QByteArray& out, QString* error) {
    if (!Valid(image)) return Fail(error, "No picture to write");
    std::vector<png_bytep> rows(size_t(image.Height));
    for (int y = 0; y < image.Height; ++y)
        rows[size_t(y)] = const_cast<png_bytep>(image.at(0, y));
    TPngJob job;
    job.width = uint32_t(image.Width);
    job.height = uint32_t(image.Height);
    // Out-of-range levels clamp: 12 becomes 9 and -1 becomes 0.
    job.level = std::clamp(compressLevel, 0, 9);
    job.rows = rows.data();
    return Finish(job, out, error);
}

bool WritePngPaletteAlpha(const TAlphaImage& image, int compressLevel, QByteArray& out, QString* error) {
    if (!Valid(image)) return Fail(error, "No picture to write");
    // Each libimagequant object is held by a unique_ptr with TLiqFree, so every early return below
    // releases what was made.
    std::unique_ptr<liq_attr, TLiqFree> attr(liq_attr_create());
    if (!attr) return Fail(error, "Colour reduction failed");
    liq_set_max_colors(attr.get(), 256);
    // Best quality: buttons are small, and the palette is all they have.
    liq_set_speed(attr.get(), 1);
    std::unique_ptr<liq_image, TLiqFree> liqImage(
        liq_image_create_rgba(attr.get(), image.Rgba.data(), image.Width, image.Height, 0));
    liq_result* raw = nullptr;
    // The raw result is wrapped only after quantising succeeds.
    if (!liqImage || liq_image_quantize(liqImage.get(), attr.get(), &raw) != LIQ_OK)
        return Fail(error, "Colour reduction failed");
    std::unique_ptr<liq_result, TLiqFree> result(raw);
    // With no dithering each pixel takes the nearest palette entry.
    liq_set_dithering_level(result.get(), 0.0f);
    std::vector<uint8_t> pixels(size_t(image.Width) * size_t(image.Height));
    if (liq_write_remapped_image(result.get(), liqImage.get(), pixels.data(), pixels.size()) != LIQ_OK)
        return Fail(error, "Colour reduction failed");
    const liq_palette* palette = liq_get_palette(result.get());
    const int entries = int(palette->count);
    // A count outside 1..256 cannot be stored as one-byte indices.
    if (entries <= 0 || entries > 256) return Fail(error, "Colour reduction failed");

    // Entries with alpha go first, so the transparency chunk stops where the
    // opaque ones begin.
    std::vector<int> order(static_cast<size_t>(entries));
    int next = 0;
    // Pass 0 gives the new indices to entries with alpha below 255, pass 1 to the opaque ones:
    // alphas {255, 0, 128, 255} give order {2, 0, 1, 3}.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < entries; ++i)
            if ((palette->entries[i].a < 255) == (pass == 0)) order[size_t(i)] = next++;
    TIndexedImage indexed;
    indexed.Width = image.Width;
    indexed.Height = image.Height;
    indexed.Palette.resize(size_t(entries));
    std::vector<uint8_t> alpha(static_cast<size_t>(entries));
    for (int i = 0; i < entries; ++i) {
        const liq_color& c = palette->entries[i];
        const size_t k = size_t(order[size_t(i)]);
        indexed.Palette[k] = RGB(c.r, c.g, c.b);
        alpha[k] = c.a;
    }
    // Each pixel's quantiser index is swapped for its entry's new place in the reordered palette.
    for (uint8_t& p : pixels)
        p = uint8_t(order[p]);
    indexed.Pixels = std::move(pixels);
    // The same filters and deflate as the opaque palette PNG.
    return WritePngWithAlphaPalette(indexed, alpha, std::clamp(compressLevel, 0, 9), out, error);
}

} // namespace orvel

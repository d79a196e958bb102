// libpng reports errors with longjmp. The reading functions that call setjmp
// below hold only plain C data, and everything they fill lives in a job record
// owned by the caller, so a longjmp never skips a destructor or leaves a value
// indeterminate. Memory they take is plain malloc, freed by the caller.
#include "PngFile.h"

#include "PngDeflate.h"
#include "PngFilters.h"
#include "PngPaletteOrder.h"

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
// Written without libpng: the chunks are few and fixed, and the image data is
// filtered and deflated by our own search for the smallest form.

// What an export level may spend: 0 stores, 1..7 deflate ever harder with a
// few row filters ranked by a quick deflate (7 is the default), 8 tries
// palette orders and every filter and keeps more finalists, 9 hands the
// winner to zopfli.
// (libdeflate's levels 11 and 12 are slower than 10 and on these pictures
// seldom smaller, so 10 is the top.)
struct PngEffort {
    int FinalLevel;       // libdeflate level of the written stream
    int ZopfliIterations; // 0: no zopfli
    bool TryOrders;
    bool TryFullBytes; // 8-bit indices besides packed ones for small palettes
    std::vector<TPngFilterChoice> Filters;
    std::vector<TPngFilterChoice> ReorderedFilters; // tried with the other palette orders
    int Finalists; // trials compressed at full strength after the quick ranking
};

PngEffort EffortFor(int level) {
    static const int kLibdeflate[] = {0, 1, 2, 4, 6, 7, 8, 9, 10, 10};
    PngEffort e{kLibdeflate[std::clamp(level, 0, 9)], 0, false, false, {pfcNone}, {}, 1};
    if (level >= 4) e.Filters = {pfcNone, pfcMinSum};
    if (level >= 6) e.Filters.push_back(pfcEntropy);
    // Level 7 keeps what wins on our buttons, no filter or a heuristic per
    // row, with libdeflate 9 (the levels differ most from 6 to 9); palette
    // orders and the fixed filters pay now and then, for much more time.
    if (level >= 8) {
        e.TryOrders = true;
        e.TryFullBytes = true;
        e.Filters = {pfcNone, pfcSub, pfcUp, pfcAverage, pfcPaeth, pfcMinSum, pfcEntropy};
        e.ReorderedFilters = {pfcSub, pfcUp, pfcAverage, pfcPaeth, pfcMinSum, pfcEntropy};
        e.Finalists = 3;
    }
    if (level >= 9) e.ZopfliIterations = 5;
    return e;
}

int BitDepthFor(size_t entries) {
    return entries <= 2 ? 1 : entries <= 4 ? 2 : entries <= 16 ? 4 : 8;
}

// Rows of new indices packed at `bitDepth`, most significant bits first.
std::vector<uint8_t> PackRows(const TIndexedImage& image, const std::vector<uint8_t>& order, int bitDepth,
                              int& rowBytes) {
    rowBytes = int((int64_t(image.Width) * bitDepth + 7) / 8);
    std::vector<uint8_t> rows(size_t(rowBytes) * size_t(image.Height), 0);
    const int perByte = 8 / bitDepth;
    for (int y = 0; y < image.Height; ++y) {
        const uint8_t* source = image.Pixels.data() + size_t(y) * size_t(image.Width);
        uint8_t* target = rows.data() + size_t(y) * size_t(rowBytes);
        for (int x = 0; x < image.Width; ++x) {
            const int shift = 8 - bitDepth * (x % perByte + 1);
            target[x / perByte] |= uint8_t(order[source[x]] << shift);
        }
    }
    return rows;
}

struct PngTrial {
    std::vector<uint8_t> Order;
    int BitDepth = 8;
    std::vector<uint8_t> Filtered;
    size_t QuickSize = 0;
};

struct PngImageData {
    std::vector<uint8_t> Order; // new index of every palette entry
    int BitDepth = 8;
    std::vector<uint8_t> Zlib;
};

// The smallest image data the effort finds: every combination is filtered
// and ranked by a quick deflate; the best few are then deflated as hard as
// the effort allows. False only when out of memory.
bool SearchImageData(const TIndexedImage& image, int keepFirst, const PngEffort& effort, PngImageData& out) {
    const size_t entries = image.Palette.size();
    std::vector<std::vector<uint8_t>> orders{OrderAsGiven(entries, keepFirst)};
    if (effort.TryOrders && entries > 2) {
        orders.push_back(OrderByLuma(image.Palette, keepFirst));
        if (effort.Finalists > 1) {
            std::vector<uint64_t> use(entries, 0);
            for (uint8_t i : image.Pixels)
                ++use[i];
            orders.push_back(OrderByNearestChain(image.Palette, use, keepFirst));
        }
    }
    std::vector<int> depths{BitDepthFor(entries)};
    if (effort.TryFullBytes && depths.front() < 8) depths.push_back(8);

    std::vector<PngTrial> trials;
    for (const std::vector<uint8_t>& order : orders)
        for (int depth : depths) {
            int rowBytes = 0;
            const std::vector<uint8_t> rows = PackRows(image, order, depth, rowBytes);
            // Unfiltered data does not depend on the palette order, so other
            // orders only matter filtered.
            for (TPngFilterChoice filter :
                 &order == &orders.front() ? effort.Filters : effort.ReorderedFilters) {
                trials.push_back({order, depth, FilterRows(rows, rowBytes, image.Height, filter), 0});
            }
        }
    std::vector<uint8_t> compressed;
    if (trials.size() > 1) {
        const int quickLevel = std::min(effort.FinalLevel, 3);
        for (PngTrial& trial : trials) {
            if (!DeflateZlib(trial.Filtered.data(), trial.Filtered.size(), quickLevel, compressed))
                return false;
            trial.QuickSize = compressed.size();
        }
        std::stable_sort(trials.begin(), trials.end(),
                         [](const PngTrial& a, const PngTrial& b) { return a.QuickSize < b.QuickSize; });
        trials.resize(std::min(trials.size(), size_t(effort.Finalists)));
    }
    const PngTrial* winner = nullptr;
    for (const PngTrial& trial : trials) {
        if (!DeflateZlib(trial.Filtered.data(), trial.Filtered.size(), effort.FinalLevel, compressed))
            return false;
        if (!winner || compressed.size() < out.Zlib.size()) {
            winner = &trial;
            out.Zlib.swap(compressed);
        }
    }
    if (effort.ZopfliIterations > 0) {
        if (!ZopfliZlib(winner->Filtered.data(), winner->Filtered.size(), effort.ZopfliIterations,
                        compressed))
            return false;
        if (compressed.size() < out.Zlib.size()) out.Zlib.swap(compressed);
    }
    out.Order = winner->Order;
    out.BitDepth = winner->BitDepth;
    return true;
}

void PutUint32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v >> 24));
    out.push_back(uint8_t(v >> 16));
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t size) {
    PutUint32(out, uint32_t(size));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    PutUint32(out, PngCrc32(0, out.data() + start, out.size() - start));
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

namespace {

// The palette PNG of `image`; with `alpha` (one value per entry, 255 opaque)
// the transparency chunk carries each entry's own alpha up to the last one
// that is not opaque, and the palette keeps its order (the caller puts the
// entries with alpha first); without it the transparent entry, if any, is the
// only one in that chunk and the palette may be reordered.
bool WritePaletteFile(const TIndexedImage& image, const std::vector<uint8_t>* alpha, int compressLevel,
                      QByteArray& out, QString* error) {
    auto fail = [error](const char* text) {
        if (error) *error = QString::fromLatin1(text);
        return false;
    };
    const size_t entries = image.Palette.size();
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Pixels.size() != size_t(image.Width) * size_t(image.Height))
        return fail("No picture to write");
    if (entries == 0 || entries > 256) return fail("Bad palette");
    if (alpha && alpha->size() != entries) return fail("Bad palette");
    if (size_t(*std::max_element(image.Pixels.begin(), image.Pixels.end())) >= entries)
        return fail("Index beyond the palette");

    const bool transparent = !alpha && image.TransparentIndex >= 0 && size_t(image.TransparentIndex) < entries;
    const int keepFirst = transparent ? image.TransparentIndex : -1;
    const auto effortFor = [alpha](int level) {
        PngEffort effort = EffortFor(level);
        if (alpha) effort.TryOrders = false;
        return effort;
    };
    PngImageData data;
    if (!SearchImageData(image, keepFirst, effortFor(compressLevel), data)) return fail("Out of memory");
    // The higher levels try more, but a wider ranking or a higher deflate
    // level is not always smaller: they also keep what the default finds.
    PngImageData fallback;
    if (compressLevel >= 8) {
        if (!SearchImageData(image, keepFirst, effortFor(7), fallback)) return fail("Out of memory");
        if (fallback.Zlib.size() < data.Zlib.size()) data = std::move(fallback);
    }
    const PngImageData* winner = &data;

    // Only what a viewer needs: no text, time or gamma chunks.
    std::vector<uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutUint32(header, uint32_t(image.Width));
    PutUint32(header, uint32_t(image.Height));
    header.insert(header.end(), {uint8_t(winner->BitDepth), uint8_t(PNG_COLOR_TYPE_PALETTE), 0, 0, 0});
    PutChunk(file, "IHDR", header.data(), header.size());
    std::vector<uint8_t> palette(entries * 3);
    std::vector<uint8_t> alphas(entries, 255);
    for (size_t i = 0; i < entries; ++i) {
        const size_t at = size_t(winner->Order[i]);
        uint8_t* rgb = palette.data() + at * 3;
        rgb[0] = GetRValue(image.Palette[i]);
        rgb[1] = GetGValue(image.Palette[i]);
        rgb[2] = GetBValue(image.Palette[i]);
        if (alpha) alphas[at] = (*alpha)[i];
    }
    PutChunk(file, "PLTE", palette.data(), palette.size());
    if (transparent) {
        const uint8_t none = 0; // the transparent entry is index 0 in every order
        PutChunk(file, "tRNS", &none, 1);
    } else if (alpha) {
        size_t listed = entries;
        while (listed > 0 && alphas[listed - 1] == 255)
            --listed;
        if (listed > 0) PutChunk(file, "tRNS", alphas.data(), listed);
    }
    PutChunk(file, "IDAT", winner->Zlib.data(), winner->Zlib.size());
    PutChunk(file, "IEND", nullptr, 0);
    out = QByteArray(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
    return true;
}

} // namespace

bool WritePng(const TIndexedImage& image, int compressLevel, QByteArray& out, QString* error) {
    return WritePaletteFile(image, nullptr, compressLevel, out, error);
}

bool WritePngWithAlphaPalette(const TIndexedImage& image, const std::vector<uint8_t>& alpha, int compressLevel,
                              QByteArray& out, QString* error) {
    return WritePaletteFile(image, &alpha, compressLevel, out, error);
}

} // namespace orvel

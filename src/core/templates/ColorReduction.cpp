#include "ColorReduction.h"

#include <libimagequant.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>

namespace orvel {

namespace {

TGifColorReduction gReduction{grQuantize, 8};

// TColor bits of the B G R bytes at p.
uint32_t ColorAt(const uint8_t* p) {
    return uint32_t(p[2]) | (uint32_t(p[1]) << 8) | (uint32_t(p[0]) << 16);
}

int Distance(TColor a, TColor b) {
    const int dr = int(GetRValue(a)) - int(GetRValue(b));
    const int dg = int(GetGValue(a)) - int(GetGValue(b));
    const int db = int(GetBValue(a)) - int(GetBValue(b));
    return dr * dr + dg * dg + db * db;
}

// Finds nearest colours faster than trying each: the candidates are sorted by
// the sum of their channels, and as (dr + dg + db)^2 <= 3 * distance, the
// search outward from the colour's own sum stops once the sums alone are
// too far apart. Ties go to the lowest index, as with a plain search.
class NearestFinder {
public:
    explicit NearestFinder(const std::vector<TColor>& candidates) : FCandidates(candidates) {
        for (size_t i = 0; i < candidates.size(); ++i)
            FBySum.push_back({Sum(candidates[i]), int(i)});
        std::sort(FBySum.begin(), FBySum.end());
    }
    int find(TColor color) const {
        const int sum = Sum(color);
        const auto start = std::lower_bound(FBySum.begin(), FBySum.end(), std::pair<int, int>{sum, -1});
        int best = -1, bestDistance = std::numeric_limits<int>::max();
        auto consider = [&](const std::pair<int, int>& entry) {
            const int gap = entry.first - sum;
            if (gap * gap > 3 * bestDistance) return false;
            const int d = Distance(FCandidates[size_t(entry.second)], color);
            if (d < bestDistance || (d == bestDistance && entry.second < best)) {
                bestDistance = d;
                best = entry.second;
            }
            return true;
        };
        for (auto it = start; it != FBySum.end() && consider(*it); ++it) {
        }
        for (auto it = start; it != FBySum.begin() && consider(*(it - 1)); --it) {
        }
        return best < 0 ? 0 : best;
    }

private:
    static int Sum(TColor c) { return int(GetRValue(c)) + int(GetGValue(c)) + int(GetBValue(c)); }
    const std::vector<TColor>& FCandidates;
    std::vector<std::pair<int, int>> FBySum;
};

struct Usage {
    uint64_t count = 0;
    int candidate = -1; // index into the candidate palette
    int index = -1;     // index into the final palette
};

struct LiqDeleter {
    void operator()(liq_attr* p) const { liq_attr_destroy(p); }
    void operator()(liq_histogram* p) const { liq_histogram_destroy(p); }
    void operator()(liq_result* p) const { liq_result_destroy(p); }
};

// A palette of at most `capacity` (2..256) colours for the given histogram.
// `speed` is libimagequant's 1 (best) .. 10 (fastest), 4 its default.
bool Quantize(const std::vector<uint32_t>& order, const std::unordered_map<uint32_t, Usage>& usage,
              int capacity, std::vector<TColor>& palette, int speed = 4) {
    std::unique_ptr<liq_attr, LiqDeleter> attr(liq_attr_create());
    if (!attr || liq_set_max_colors(attr.get(), capacity) != LIQ_OK ||
        liq_set_speed(attr.get(), speed) != LIQ_OK)
        return false;
    std::unique_ptr<liq_histogram, LiqDeleter> histogram(liq_histogram_create(attr.get()));
    if (!histogram) return false;
    std::vector<liq_histogram_entry> entries;
    entries.reserve(order.size());
    for (uint32_t c : order) {
        const uint64_t count = usage.at(c).count;
        entries.push_back({{GetRValue(TColor(c)), GetGValue(TColor(c)), GetBValue(TColor(c)), 255},
                           unsigned(std::min<uint64_t>(count, std::numeric_limits<unsigned>::max()))});
    }
    if (liq_histogram_add_colors(histogram.get(), attr.get(), entries.data(), int(entries.size()), 0.45455) !=
        LIQ_OK)
        return false;
    liq_result* raw = nullptr;
    if (liq_histogram_quantize(histogram.get(), attr.get(), &raw) != LIQ_OK || !raw) return false;
    std::unique_ptr<liq_result, LiqDeleter> result(raw);
    const liq_palette* quantized = liq_get_palette(result.get());
    if (!quantized || quantized->count == 0) return false;
    palette.clear();
    for (unsigned i = 0; i < quantized->count && i < 256; ++i)
        palette.push_back(RGB(quantized->entries[i].r, quantized->entries[i].g, quantized->entries[i].b));
    return true;
}

TColor WeightedMean(const std::vector<uint32_t>& order, const std::unordered_map<uint32_t, Usage>& usage) {
    double r = 0, g = 0, b = 0, total = 0;
    for (uint32_t c : order) {
        const double n = double(usage.at(c).count);
        r += n * GetRValue(TColor(c));
        g += n * GetGValue(TColor(c));
        b += n * GetBValue(TColor(c));
        total += n;
    }
    if (total <= 0) return clBlack;
    return RGB(int(r / total + 0.5), int(g / total + 0.5), int(b / total + 0.5));
}

// A palette of at most `capacity` colours for the histogram: its own colours
// when they fit, else a quantised one.
bool PaletteOf(const std::vector<uint32_t>& order, const std::unordered_map<uint32_t, Usage>& usage,
               int capacity, std::vector<TColor>& palette, int speed = 4) {
    palette.clear();
    if (int(order.size()) <= capacity) {
        for (uint32_t c : order)
            palette.push_back(TColor(c));
        return true;
    }
    if (capacity == 1) {
        palette.push_back(WeightedMean(order, usage));
        return true;
    }
    return Quantize(order, usage, capacity, palette, speed);
}

// ReductionError of the histogram mapped to its nearest colours in `palette`;
// `pixels` counts the kept colour's pixels too (they are exact).
double MappedError(const std::vector<uint32_t>& order, const std::unordered_map<uint32_t, Usage>& usage,
                   const std::vector<TColor>& palette, uint64_t pixels) {
    double sum = 0;
    const NearestFinder nearest(palette);
    for (uint32_t c : order)
        sum += double(usage.at(c).count) * Distance(TColor(c), palette[size_t(nearest.find(TColor(c)))]);
    return pixels ? std::sqrt(sum / (3.0 * double(pixels))) / 255.0 : 0;
}

std::vector<TColor> WebPalette() {
    std::vector<TColor> palette;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette.push_back(RGB(r * 51, g * 51, b * 51));
    return palette;
}

} // namespace

TGifColorReduction ReductionForColorsBit(int gifColorsBit) {
    if (gifColorsBit == 9) return {grWebPalette, 8};
    if (gifColorsBit == kGifColorsAutomatic) return {grAutomatic, 8};
    return {grQuantize, std::clamp(gifColorsBit, 1, 8)};
}

TGifColorReduction GifColorReduction() {
    return gReduction;
}

void SetGifColorReduction(TGifColorReduction reduction) {
    gReduction = reduction;
}

ScopedGifColorReduction::ScopedGifColorReduction(TGifColorReduction reduction) : FPrevious(gReduction) {
    gReduction = reduction;
}

ScopedGifColorReduction::~ScopedGifColorReduction() {
    gReduction = FPrevious;
}

TColor NearestWebColor(TColor color) {
    auto level = [](int v) { return ((v + 25) / 51) * 51; };
    return RGB(level(GetRValue(color)), level(GetGValue(color)), level(GetBValue(color)));
}

bool IsWebColor(TColor color) {
    return GetRValue(color) % 51 == 0 && GetGValue(color) % 51 == 0 && GetBValue(color) % 51 == 0;
}

bool ReduceColors(const std::vector<const Bitmap*>& pictures, const TReductionRequest& request,
                  std::vector<TIndexedImage>& out) {
    out.clear();
    if (pictures.empty() || !pictures.front() || pictures.front()->isEmpty()) return false;
    const int width = pictures.front()->width();
    const int height = pictures.front()->height();
    for (const Bitmap* picture : pictures)
        if (!picture || picture->width() != width || picture->height() != height) return false;

    const bool web = request.Reduction.Method == grWebPalette;
    const bool automatic = request.Reduction.Method == grAutomatic;
    const int bits = web ? 8 : std::clamp(request.Reduction.Bits, 1, 8);
    const bool hasExact = request.Exact.has_value();
    const uint32_t exact = hasExact ? uint32_t(ColorBits(*request.Exact)) : 0;

    // Histogram of every colour except the kept one, in the order first met.
    std::unordered_map<uint32_t, Usage> usage;
    std::vector<uint32_t> order;
    bool exactUsed = false;
    for (const Bitmap* picture : pictures)
        for (int y = 0; y < height; ++y) {
            const uint8_t* p = picture->scanLine(y);
            for (int x = 0; x < width; ++x, p += 3) {
                const uint32_t c = ColorAt(p);
                if (hasExact && c == exact) {
                    exactUsed = true;
                    continue;
                }
                auto [it, inserted] = usage.try_emplace(c);
                if (inserted) order.push_back(c);
                ++it->second.count;
            }
        }

    const bool keepEntry = exactUsed || request.ReserveEntry;
    const int capacity = std::max(1, (1 << bits) - (keepEntry ? 1 : 0));

    // The colours the others may take, then each colour's nearest one.
    std::vector<TColor> candidates;
    bool identity = false;
    if (web) {
        candidates = WebPalette();
    } else if (int(order.size()) <= capacity && !automatic) {
        for (uint32_t c : order)
            candidates.push_back(TColor(c));
        identity = true;
    } else if (automatic) {
        // The error falls as colours are added; the fewest within the limit
        // is found by halving with quick palettes. The count found then gets a
        // careful palette, unless that one passes the limit where the quick one
        // kept within it. Only a picture 256 colours cannot hold passes it.
        const uint64_t pixels = uint64_t(width) * uint64_t(height) * pictures.size();
        int low = 1, high = capacity;
        std::vector<TColor> tried, passed;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (!PaletteOf(order, usage, middle, tried, 10)) return false;
            if (MappedError(order, usage, tried, pixels) <= kAutomaticColorsMaxError) {
                high = middle;
                passed.swap(tried);
            } else {
                low = middle + 1;
            }
        }
        if (!PaletteOf(order, usage, high, candidates)) return false;
        if (!passed.empty() && MappedError(order, usage, candidates, pixels) > kAutomaticColorsMaxError)
            candidates.swap(passed);
    } else if (!PaletteOf(order, usage, capacity, candidates)) {
        return false;
    }
    const NearestFinder nearest(candidates);
    for (size_t i = 0; i < order.size(); ++i) {
        Usage& u = usage[order[i]];
        if (identity)
            u.candidate = int(i);
        else if (web)
            u.candidate = nearest.find(NearestWebColor(TColor(order[i])));
        else
            u.candidate = nearest.find(TColor(order[i]));
    }

    // Only the candidates in use make the palette, in the order first met.
    std::vector<TColor> palette;
    std::vector<int> candidateIndex(candidates.size(), -1);
    for (uint32_t c : order) {
        Usage& u = usage[c];
        int& index = candidateIndex[size_t(u.candidate)];
        if (index < 0) {
            index = int(palette.size());
            palette.push_back(candidates[size_t(u.candidate)]);
        }
        u.index = index;
    }
    int keptIndex = -1;
    if (keepEntry) {
        TColor kept = hasExact ? TColor(exact) : clBlack;
        if (!hasExact)
            while (std::find(palette.begin(), palette.end(), kept) != palette.end())
                ++kept;
        keptIndex = int(palette.size());
        palette.push_back(kept);
    }

    out.reserve(pictures.size());
    for (const Bitmap* picture : pictures) {
        TIndexedImage image;
        image.Width = width;
        image.Height = height;
        image.Palette = palette;
        image.TransparentIndex = keptIndex;
        image.Pixels.resize(size_t(width) * size_t(height));
        uint8_t* target = image.Pixels.data();
        for (int y = 0; y < height; ++y) {
            const uint8_t* p = picture->scanLine(y);
            for (int x = 0; x < width; ++x, p += 3) {
                const uint32_t c = ColorAt(p);
                *target++ = uint8_t(hasExact && c == exact ? keptIndex : usage.find(c)->second.index);
            }
        }
        out.push_back(std::move(image));
    }
    return true;
}

double ReductionError(const Bitmap& picture, const TIndexedImage& reduced) {
    if (picture.width() != reduced.Width || picture.height() != reduced.Height || picture.isEmpty()) return 1;
    double sum = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const uint8_t* p = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x, p += 3)
            sum += Distance(TColor(ColorAt(p)), reduced.color(x, y));
    }
    return std::sqrt(sum / (3.0 * picture.width() * picture.height())) / 255.0;
}

bool ReduceColors(const Bitmap& picture, const TReductionRequest& request, TIndexedImage& out) {
    std::vector<TIndexedImage> images;
    if (!ReduceColors({&picture}, request, images)) {
        out = TIndexedImage();
        return false;
    }
    out = std::move(images.front());
    return true;
}

} // namespace orvel

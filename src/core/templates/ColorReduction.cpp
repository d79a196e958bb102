#include "ColorReduction.h"

#include "GifLzw.h"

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
    // `hint`, when given, is a candidate likely to be near: it bounds the search from the start.
    int find(TColor color, int hint = -1) const {
        const int sum = Sum(color);
        const auto start = std::lower_bound(FBySum.begin(), FBySum.end(), std::pair<int, int>{sum, -1});
        int best = -1, bestDistance = std::numeric_limits<int>::max();
        if (hint >= 0 && size_t(hint) < FCandidates.size()) {
            best = hint;
            bestDistance = Distance(FCandidates[size_t(hint)], color);
        }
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

// The colours of the pictures apart from the kept one, in the order first
// met, with their pixel counts.
struct Histogram {
    std::vector<TColor> colors;
    std::vector<uint64_t> counts;
    uint64_t pixels = 0; // all pixels, the kept colour's too
};

struct LiqDeleter {
    void operator()(liq_attr* p) const { liq_attr_destroy(p); }
    void operator()(liq_histogram* p) const { liq_histogram_destroy(p); }
    void operator()(liq_result* p) const { liq_result_destroy(p); }
};

// How much a colour's pixels count when a palette is chosen: each pixel, or
// the square root of their number. The second spends fewer entries on large
// smooth areas (every band more in a gradient costs the LZW coder a run of new
// strings) and more on small details, which cost few bytes whatever their colour.
enum class Weight { PerPixel, SquareRoot };

// A palette of at most `capacity` (2..256) colours for the given histogram.
// `speed` is libimagequant's 1 (best) .. 10 (fastest), 4 its default.
bool Quantize(const Histogram& histogram, int capacity, std::vector<TColor>& palette, int speed = 4,
              Weight weight = Weight::PerPixel) {
    std::unique_ptr<liq_attr, LiqDeleter> attr(liq_attr_create());
    if (!attr || liq_set_max_colors(attr.get(), capacity) != LIQ_OK ||
        liq_set_speed(attr.get(), speed) != LIQ_OK)
        return false;
    std::unique_ptr<liq_histogram, LiqDeleter> liqHistogram(liq_histogram_create(attr.get()));
    if (!liqHistogram) return false;
    std::vector<liq_histogram_entry> entries;
    entries.reserve(histogram.colors.size());
    for (size_t i = 0; i < histogram.colors.size(); ++i) {
        const TColor c = histogram.colors[i];
        uint64_t count = histogram.counts[i];
        if (weight == Weight::SquareRoot) count = uint64_t(std::lround(std::sqrt(double(count))));
        entries.push_back({{GetRValue(c), GetGValue(c), GetBValue(c), 255},
                           unsigned(std::clamp<uint64_t>(count, 1, std::numeric_limits<unsigned>::max()))});
    }
    if (liq_histogram_add_colors(liqHistogram.get(), attr.get(), entries.data(), int(entries.size()),
                                 0.45455) != LIQ_OK)
        return false;
    liq_result* raw = nullptr;
    if (liq_histogram_quantize(liqHistogram.get(), attr.get(), &raw) != LIQ_OK || !raw) return false;
    std::unique_ptr<liq_result, LiqDeleter> result(raw);
    const liq_palette* quantized = liq_get_palette(result.get());
    if (!quantized || quantized->count == 0) return false;
    palette.clear();
    for (unsigned i = 0; i < quantized->count && i < 256; ++i)
        palette.push_back(RGB(quantized->entries[i].r, quantized->entries[i].g, quantized->entries[i].b));
    return true;
}

TColor WeightedMean(const Histogram& histogram) {
    double r = 0, g = 0, b = 0, total = 0;
    for (size_t i = 0; i < histogram.colors.size(); ++i) {
        const TColor c = histogram.colors[i];
        const double n = double(histogram.counts[i]);
        r += n * GetRValue(c);
        g += n * GetGValue(c);
        b += n * GetBValue(c);
        total += n;
    }
    if (total <= 0) return clBlack;
    return RGB(int(r / total + 0.5), int(g / total + 0.5), int(b / total + 0.5));
}

// A palette of at most `capacity` colours for the histogram: its own colours
// when they fit, else a quantised one.
bool PaletteOf(const Histogram& histogram, int capacity, std::vector<TColor>& palette, int speed = 4,
               Weight weight = Weight::PerPixel) {
    palette.clear();
    if (int(histogram.colors.size()) <= capacity) {
        palette = histogram.colors;
        return true;
    }
    if (capacity == 1) {
        palette.push_back(WeightedMean(histogram));
        return true;
    }
    return Quantize(histogram, capacity, palette, speed, weight);
}

// ReductionError of the histogram mapped to its nearest colours in
// `palette`, the kept colour's pixels exact. `nearest` holds each colour's
// entry; as it comes in it speeds up the search (entries that moved little
// are near still), and it goes out as found.
double MappedError(const Histogram& histogram, const std::vector<TColor>& palette, std::vector<int>& nearest) {
    nearest.resize(histogram.colors.size(), -1);
    const NearestFinder finder(palette);
    double sum = 0;
    for (size_t i = 0; i < histogram.colors.size(); ++i) {
        // Without an entry of its own yet, the colour met before it is likely near.
        const int hint = nearest[i] >= 0 ? nearest[i] : i > 0 ? nearest[i - 1] : -1;
        nearest[i] = finder.find(histogram.colors[i], hint);
        sum += double(histogram.counts[i]) * Distance(histogram.colors[i], palette[size_t(nearest[i])]);
    }
    return histogram.pixels ? std::sqrt(sum / (3.0 * double(histogram.pixels))) / 255.0 : 0;
}

// Steps of k-means: each entry moves to the mean of the colours nearest to
// it, weighted by their pixels. A palette chosen with other weights, or in
// another colour space, comes closer to the picture at the same count.
// Returns the error of the palette it leaves.
double Refine(const Histogram& histogram, std::vector<TColor>& palette, int steps) {
    struct Sum {
        double r = 0, g = 0, b = 0, n = 0;
    };
    std::vector<int> nearest;
    double error = MappedError(histogram, palette, nearest);
    for (int step = 0; step < steps; ++step) {
        std::vector<Sum> sums(palette.size());
        for (size_t i = 0; i < histogram.colors.size(); ++i) {
            Sum& sum = sums[size_t(nearest[i])];
            const TColor c = histogram.colors[i];
            const double n = double(histogram.counts[i]);
            sum.r += n * GetRValue(c);
            sum.g += n * GetGValue(c);
            sum.b += n * GetBValue(c);
            sum.n += n;
        }
        std::vector<TColor> moved = palette;
        for (size_t k = 0; k < palette.size(); ++k)
            if (const Sum& sum = sums[k]; sum.n > 0)
                moved[k] = RGB(int(sum.r / sum.n + 0.5), int(sum.g / sum.n + 0.5), int(sum.b / sum.n + 0.5));
        if (moved == palette) break;
        std::vector<int> movedNearest = nearest;
        const double movedError = MappedError(histogram, moved, movedNearest);
        // Rounding the means may, rarely, make a step worse.
        if (movedError >= error) break;
        palette.swap(moved);
        nearest.swap(movedNearest);
        error = movedError;
    }
    return error;
}

constexpr int kRefineSteps = 3;

// A quick palette of `count` colours for one weighting, refined, and its error.
bool RefinedPalette(const Histogram& histogram, int count, Weight weight, std::vector<TColor>& palette,
                    double& error) {
    // libimagequant's fastest setting does: the steps of k-means after it make
    // up for most of what a careful palette would find.
    if (!PaletteOf(histogram, count, palette, 10, weight)) return false;
    error = Refine(histogram, palette, kRefineSteps);
    return true;
}

// The fewest colours whose error stays within the limit, for one weighting.
// The error falls as colours are added, so the count is found by halving the
// range between a count that passes the limit and one that keeps within it;
// `guess` (a count another weighting needed, or 0) narrows that range first,
// stepping away from it in growing steps. Only a picture 256 colours cannot
// hold passes the limit: it gets its closest palette of `capacity` colours.
bool FewestWithinLimit(const Histogram& histogram, int capacity, Weight weight, int guess,
                       std::vector<TColor>& palette, double& error) {
    int low = 0, high = capacity; // `low` passes the limit (0 always does); `high` is the answer so far
    std::vector<TColor> tried;
    double triedError = 0;
    palette.clear();
    auto within = [&](int count) {
        if (!RefinedPalette(histogram, count, weight, tried, triedError)) return std::optional<bool>();
        if (triedError > kAutomaticColorsMaxError) {
            low = count;
            return std::optional<bool>(false);
        }
        // `high` only ever moves to a count that kept within, so this is its palette.
        high = count;
        palette.swap(tried);
        error = triedError;
        return std::optional<bool>(true);
    };
    if (guess > 0 && guess < capacity) {
        const std::optional<bool> first = within(guess);
        if (!first) return false;
        for (int step = 1;; step *= 2) {
            const int next = *first ? guess - step : guess + step;
            if (next <= low || next >= high) break;
            const std::optional<bool> kept = within(next);
            if (!kept) return false;
            if (*kept != *first) break;
        }
    }
    while (high - low > 1) {
        if (!within((low + high) / 2)) return false;
    }
    if (palette.empty()) {
        if (!RefinedPalette(histogram, high, weight, palette, error)) return false;
    }
    return true;
}

// Where each colour of the histogram sits (its slot), and the colour kept exact.
struct ColourSlots {
    std::unordered_map<uint32_t, size_t> slot;
    bool hasExact = false;
    uint32_t exact = 0;
};

// Writes the palette index of every pixel of `picture` into `target`: the
// entry `entryOfSlot` holds for its colour's slot, `keptIndex` for the kept colour.
void IndexPixels(const Bitmap& picture, const ColourSlots& colours, const std::vector<int>& entryOfSlot,
                 int keptIndex, uint8_t* target) {
    // Neighbours mostly share a colour; the last one's index is kept at hand.
    uint32_t last = 0;
    uint8_t lastIndex = 0;
    bool any = false;
    for (int y = 0; y < picture.height(); ++y) {
        const uint8_t* p = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x, p += 3) {
            const uint32_t c = ColorAt(p);
            if (!any || c != last) {
                any = true;
                last = c;
                lastIndex = uint8_t(colours.hasExact && c == colours.exact
                                        ? keptIndex
                                        : entryOfSlot[colours.slot.find(c)->second]);
            }
            *target++ = lastIndex;
        }
    }
}

// The bytes of the colour table and LZW codes the pictures take reduced to
// `palette` (each colour to its nearest entry, the kept colour to an entry of
// its own after them), as the GIF writer codes a frame of its own.
size_t CodedBytes(const std::vector<const Bitmap*>& pictures, const Histogram& histogram,
                  const ColourSlots& colours, const std::vector<TColor>& palette, bool keepEntry) {
    const NearestFinder nearest(palette);
    std::vector<int> entryOfSlot(histogram.colors.size());
    for (size_t i = 0; i < histogram.colors.size(); ++i)
        entryOfSlot[i] = nearest.find(histogram.colors[i]);
    const int kept = int(palette.size());
    const int entries = kept + (keepEntry ? 1 : 0);
    int tableBits = 1;
    while ((1 << tableBits) < entries)
        ++tableBits;
    size_t bytes = size_t(3) << tableBits;
    std::vector<uint8_t> indices;
    for (const Bitmap* picture : pictures) {
        indices.resize(size_t(picture->width()) * size_t(picture->height()));
        IndexPixels(*picture, colours, entryOfSlot, kept, indices.data());
        const int highest = *std::max_element(indices.begin(), indices.end());
        bytes += GifLzwEncode(indices, {}, 0, GifMinCodeSize(highest)).size();
    }
    return bytes;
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
    ColourSlots colours;
    colours.hasExact = request.Exact.has_value();
    colours.exact = colours.hasExact ? uint32_t(ColorBits(*request.Exact)) : 0;

    // Histogram of every colour except the kept one, in the order first met;
    // a colour's slot is its place in it. Runs of one colour are counted
    // before they are looked up.
    Histogram histogram;
    histogram.pixels = uint64_t(width) * uint64_t(height) * pictures.size();
    bool exactUsed = false;
    uint32_t run = 0;
    uint64_t runLength = 0;
    auto countRun = [&] {
        if (runLength == 0) return;
        auto [it, inserted] = colours.slot.try_emplace(run, histogram.colors.size());
        if (inserted) {
            histogram.colors.push_back(TColor(run));
            histogram.counts.push_back(0);
        }
        histogram.counts[it->second] += runLength;
        runLength = 0;
    };
    for (const Bitmap* picture : pictures)
        for (int y = 0; y < height; ++y) {
            const uint8_t* p = picture->scanLine(y);
            for (int x = 0; x < width; ++x, p += 3) {
                const uint32_t c = ColorAt(p);
                if (colours.hasExact && c == colours.exact) {
                    exactUsed = true;
                    continue;
                }
                if (c != run) {
                    countRun();
                    run = c;
                }
                ++runLength;
            }
        }
    countRun();

    const bool keepEntry = exactUsed || request.ReserveEntry;
    const int capacity = std::max(1, (1 << bits) - (keepEntry ? 1 : 0));

    // The colours the others may take, then each colour's nearest one.
    std::vector<TColor> candidates;
    bool identity = false;
    if (web) {
        candidates = WebPalette();
    } else if (int(histogram.colors.size()) <= capacity && !automatic) {
        candidates = histogram.colors;
        identity = true;
    } else if (automatic) {
        // The square-root weighting gives its fewest colours within the
        // limit. On small pictures the per-pixel one does too, and the palette
        // whose pictures code shorter wins (or the closer one when neither
        // keeps within the limit): each wins on some buttons. On big ones the
        // square root alone is used: it won on every big picture measured,
        // where the second search and the trial codings cost the most.
        constexpr uint64_t kBothWeightingsMostPixels = 65536;
        std::vector<TColor> squareRoot, perPixel;
        double squareRootError = 0, perPixelError = 0;
        if (!FewestWithinLimit(histogram, capacity, Weight::SquareRoot, 0, squareRoot, squareRootError))
            return false;
        candidates = squareRoot;
        if (histogram.pixels <= kBothWeightingsMostPixels) {
            if (!FewestWithinLimit(histogram, capacity, Weight::PerPixel, int(squareRoot.size()), perPixel,
                                   perPixelError))
                return false;
            const bool squareRootWithin = squareRootError <= kAutomaticColorsMaxError;
            const bool perPixelWithin = perPixelError <= kAutomaticColorsMaxError;
            bool takePerPixel;
            if (perPixel == squareRoot)
                takePerPixel = false;
            else if (perPixelWithin != squareRootWithin)
                takePerPixel = perPixelWithin;
            else if (!perPixelWithin)
                takePerPixel = perPixelError < squareRootError;
            else
                takePerPixel = CodedBytes(pictures, histogram, colours, perPixel, keepEntry) <
                               CodedBytes(pictures, histogram, colours, squareRoot, keepEntry);
            if (takePerPixel) candidates = perPixel;
        }
    } else if (!PaletteOf(histogram, capacity, candidates)) {
        return false;
    } else {
        // libimagequant weighs colours as the eye does; a few steps of k-means
        // bring its palette closer to the picture in plain RGB, which is what
        // a page shows pixel for pixel.
        Refine(histogram, candidates, kRefineSteps);
    }
    const NearestFinder nearest(candidates);
    std::vector<int> candidateOfSlot(histogram.colors.size());
    for (size_t i = 0; i < histogram.colors.size(); ++i) {
        const TColor c = histogram.colors[i];
        if (identity)
            candidateOfSlot[i] = int(i);
        else if (web)
            candidateOfSlot[i] = nearest.find(NearestWebColor(c));
        else
            candidateOfSlot[i] = nearest.find(c);
    }

    // Only the candidates in use make the palette, in the order first met.
    std::vector<TColor> palette;
    std::vector<int> candidateIndex(candidates.size(), -1);
    std::vector<int> entryOfSlot(histogram.colors.size());
    for (size_t i = 0; i < histogram.colors.size(); ++i) {
        const size_t candidate = size_t(candidateOfSlot[i]);
        int& index = candidateIndex[candidate];
        if (index < 0) {
            index = int(palette.size());
            palette.push_back(candidates[candidate]);
        }
        entryOfSlot[i] = index;
    }
    int keptIndex = -1;
    if (keepEntry) {
        TColor kept = colours.hasExact ? TColor(colours.exact) : clBlack;
        if (!colours.hasExact)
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
        IndexPixels(*picture, colours, entryOfSlot, keptIndex, image.Pixels.data());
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

#include "Resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace orvel {

namespace {

constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;

// The vertical pass works on 16-bit lanes with 8-bit weights (a sum of up to
// 255 x 256 fits), eight channel bytes at a time: plain SSE2 (or NEON) has
// every lane operation it needs.
constexpr int kRowWeightBits = 8;
using TLanes = uint16_t __attribute__((vector_size(16)));
using TBytes8 = uint8_t __attribute__((vector_size(8)));

inline TLanes LoadLanes(const uint8_t* p) {
    TBytes8 bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    return __builtin_convertvector(bytes, TLanes);
}

// sum += w * in, for n channel bytes; `sum` has room for n rounded up to 8.
void AddWeighted(uint16_t* sum, const uint8_t* in, uint16_t w, int n) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        TLanes s;
        std::memcpy(&s, sum + i, sizeof s);
        s += w * LoadLanes(in + i);
        std::memcpy(sum + i, &s, sizeof s);
    }
    for (; i < n; ++i)
        sum[i] = uint16_t(sum[i] + w * in[i]);
}

// out := sum rounded back to bytes; sum is cleared for the next row.
void StoreRounded(uint8_t* out, uint16_t* sum, int n) {
    constexpr uint16_t half = 1 << (kRowWeightBits - 1);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        TLanes s;
        std::memcpy(&s, sum + i, sizeof s);
        const TBytes8 bytes = __builtin_convertvector((s + half) >> kRowWeightBits, TBytes8);
        std::memcpy(out + i, &bytes, sizeof bytes);
    }
    for (; i < n; ++i)
        out[i] = uint8_t((sum[i] + half) >> kRowWeightBits);
    std::fill(sum, sum + n, uint16_t(0));
}

// For each target index along one axis: the source indexes it reads and their
// fixed-point weights, which sum to exactly `weightOne`.
struct TAxisFilter {
    std::vector<int> first; // per target index, into `index` / `weight`; one extra at the end
    std::vector<int> index;
    std::vector<int> weight;
};

TAxisFilter TriangleFilter(int sourceLength, int targetLength, int weightOne) {
    TAxisFilter f;
    f.first.reserve(size_t(targetLength) + 1);
    const double scale = double(targetLength) / sourceLength;
    // Reducing widens the triangle to cover every source pixel.
    const double squeeze = std::min(scale, 1.0);
    const double support = 1.0 / squeeze;
    std::vector<double> raw;
    for (int t = 0; t < targetLength; ++t) {
        f.first.push_back(int(f.index.size()));
        const double centre = (t + 0.5) / scale - 0.5;
        const int lo = int(std::floor(centre - support)) + 1;
        const int hi = int(std::ceil(centre + support)) - 1;
        raw.clear();
        double total = 0;
        const size_t start = f.index.size();
        for (int s = lo; s <= hi; ++s) {
            const double w = 1.0 - std::abs(s - centre) * squeeze;
            if (w <= 0) continue;
            const int clamped = std::clamp(s, 0, sourceLength - 1);
            // Taps past an edge fold onto the edge pixel.
            if (f.index.size() > start && f.index.back() == clamped) {
                raw.back() += w;
            } else {
                f.index.push_back(clamped);
                raw.push_back(w);
            }
            total += w;
        }
        if (raw.empty()) { // cannot happen for a positive support, but stay safe
            f.index.push_back(std::clamp(int(std::lround(centre)), 0, sourceLength - 1));
            raw.push_back(total = 1.0);
        }
        // Rounding the running total keeps every weight at 0 or above and
        // makes them add up exactly.
        double running = 0;
        int given = 0;
        for (size_t k = 0; k < raw.size(); ++k) {
            running += raw[k] / total * weightOne;
            const int upTo = k + 1 == raw.size() ? weightOne : int(std::lround(running));
            f.weight.push_back(upTo - given);
            given = upTo;
        }
    }
    f.first.push_back(int(f.index.size()));
    return f;
}

std::vector<int> NearestIndexes(int sourceLength, int targetLength) {
    std::vector<int> map(size_t(std::max(targetLength, 0)));
    for (int t = 0; t < targetLength; ++t)
        map[t] = int(std::min<int64_t>((int64_t(2 * t + 1) * sourceLength) / (int64_t(2) * targetLength),
                                       sourceLength - 1));
    return map;
}

bool CanResample(const Bitmap& source, int width, int height) {
    return !source.isEmpty() && width > 0 && height > 0 && IsAcceptableImageSize(width, height);
}

} // namespace

Bitmap ResampleLinear(const Bitmap& source, int width, int height) {
    if (!CanResample(source, width, height)) return {};
    const int sw = source.width(), sh = source.height();
    const TAxisFilter fx = TriangleFilter(sw, width, kWeightOne);
    const TAxisFilter fy = TriangleFilter(sh, height, 1 << kRowWeightBits);

    // Across first, into rows of the target width; then down.
    const int n = width * 3;
    std::vector<uint8_t> across(size_t(n) * size_t(sh));
    constexpr int half = kWeightOne / 2;
    for (int y = 0; y < sh; ++y) {
        const uint8_t* in = source.scanLine(y);
        uint8_t* out = across.data() + size_t(y) * size_t(n);
        for (int x = 0; x < width; ++x, out += 3) {
            int b = half, g = half, r = half;
            for (int k = fx.first[x]; k < fx.first[x + 1]; ++k) {
                const uint8_t* p = in + size_t(fx.index[k]) * 3;
                const int w = fx.weight[k];
                b += w * p[0];
                g += w * p[1];
                r += w * p[2];
            }
            out[0] = uint8_t(b >> kWeightBits);
            out[1] = uint8_t(g >> kWeightBits);
            out[2] = uint8_t(r >> kWeightBits);
        }
    }

    Bitmap result(width, height);
    std::vector<uint16_t> sum(static_cast<size_t>(n), 0);
    for (int y = 0; y < height; ++y) {
        for (int k = fy.first[y]; k < fy.first[y + 1]; ++k)
            AddWeighted(sum.data(), across.data() + size_t(fy.index[k]) * size_t(n), uint16_t(fy.weight[k]),
                        n);
        StoreRounded(result.scanLine(y), sum.data(), n);
    }
    return result;
}

Bitmap ResampleNearest(const Bitmap& source, int width, int height) {
    if (!CanResample(source, width, height)) return {};
    const std::vector<int> mx = NearestIndexes(source.width(), width);
    const std::vector<int> my = NearestIndexes(source.height(), height);
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = source.scanLine(my[y]);
        uint8_t* out = result.scanLine(y);
        for (int x = 0; x < width; ++x, out += 3)
            std::memcpy(out, in + size_t(mx[x]) * 3, 3);
    }
    return result;
}

Bitmap ResampleKeepingColor(const Bitmap& source, int width, int height, TColor keep) {
    Bitmap result = ResampleLinear(source, width, height);
    if (result.isEmpty()) return result;
    // The nearest-neighbour image is never built: nearest sampling is
    // monotonic, so each source pixel of the kept colour covers one run of
    // target columns in the target rows that sample its row.
    const int sw = source.width(), sh = source.height();
    const std::vector<int> mx = NearestIndexes(sw, width);
    const std::vector<int> my = NearestIndexes(sh, height);
    std::vector<int> runStart(size_t(sw) + 1, width);
    for (int x = width - 1; x >= 0; --x)
        runStart[mx[x]] = x;
    for (int sx = sw - 1; sx >= 0; --sx)
        runStart[sx] = std::min(runStart[sx], runStart[sx + 1]);
    const uint8_t kb = GetBValue(keep), kg = GetGValue(keep), kr = GetRValue(keep);
    std::vector<std::vector<int>> kept(
        static_cast<size_t>(sh)); // per source row: its columns of the kept colour
    for (int sy = 0; sy < sh; ++sy) {
        const uint8_t* p = source.scanLine(sy);
        for (int sx = 0; sx < sw; ++sx, p += 3)
            if (p[0] == kb && p[1] == kg && p[2] == kr) kept[sy].push_back(sx);
    }
    for (int y = 0; y < height; ++y) {
        uint8_t* out = result.scanLine(y);
        for (int sx : kept[my[y]])
            for (int x = runStart[sx]; x < runStart[sx + 1]; ++x) {
                out[3 * x] = kb;
                out[3 * x + 1] = kg;
                out[3 * x + 2] = kr;
            }
    }
    return result;
}

} // namespace orvel

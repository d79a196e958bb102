#include "Resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace orvel {

namespace {

constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;

// For each target index along one axis: the source indexes it reads and their
// fixed-point weights, which sum to exactly kWeightOne.
struct TAxisFilter {
    std::vector<int> first; // per target index, into `index` / `weight`; one extra at the end
    std::vector<int> index;
    std::vector<int> weight;
};

TAxisFilter TriangleFilter(int sourceLength, int targetLength) {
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
        int sum = 0;
        size_t largest = 0;
        for (size_t k = 0; k < raw.size(); ++k) {
            const int w = int(std::lround(raw[k] / total * kWeightOne));
            f.weight.push_back(w);
            sum += w;
            if (raw[k] > raw[largest]) largest = k;
        }
        f.weight[start + largest] += kWeightOne - sum;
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
    const TAxisFilter fx = TriangleFilter(sw, width);
    const TAxisFilter fy = TriangleFilter(sh, height);

    // Across first, into rows of the target width; then down.
    Bitmap across(width, sh);
    for (int y = 0; y < sh; ++y) {
        const uint8_t* in = source.scanLine(y);
        uint8_t* out = across.scanLine(y);
        for (int x = 0; x < width; ++x, out += 3) {
            int b = 0, g = 0, r = 0;
            for (int k = fx.first[x]; k < fx.first[x + 1]; ++k) {
                const uint8_t* p = in + size_t(fx.index[k]) * 3;
                const int w = fx.weight[k];
                b += w * p[0];
                g += w * p[1];
                r += w * p[2];
            }
            constexpr int half = kWeightOne / 2;
            out[0] = uint8_t((b + half) >> kWeightBits);
            out[1] = uint8_t((g + half) >> kWeightBits);
            out[2] = uint8_t((r + half) >> kWeightBits);
        }
    }

    Bitmap result(width, height);
    const int n = width * 3;
    std::vector<int> sum(static_cast<size_t>(n));
    for (int y = 0; y < height; ++y) {
        std::fill(sum.begin(), sum.end(), kWeightOne / 2);
        for (int k = fy.first[y]; k < fy.first[y + 1]; ++k) {
            const uint8_t* in = across.scanLine(fy.index[k]);
            const int w = fy.weight[k];
            for (int i = 0; i < n; ++i) sum[i] += w * in[i];
        }
        uint8_t* out = result.scanLine(y);
        for (int i = 0; i < n; ++i) out[i] = uint8_t(sum[i] >> kWeightBits);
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
        for (int x = 0; x < width; ++x, out += 3) std::memcpy(out, in + size_t(mx[x]) * 3, 3);
    }
    return result;
}

Bitmap ResampleKeepingColor(const Bitmap& source, int width, int height, TColor keep) {
    Bitmap result = ResampleLinear(source, width, height);
    if (result.isEmpty()) return result;
    // The nearest-neighbour image is only looked at, never built.
    const std::vector<int> mx = NearestIndexes(source.width(), width);
    const std::vector<int> my = NearestIndexes(source.height(), height);
    const uint8_t kb = GetBValue(keep), kg = GetGValue(keep), kr = GetRValue(keep);
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = source.scanLine(my[y]);
        uint8_t* out = result.scanLine(y);
        for (int x = 0; x < width; ++x, out += 3) {
            const uint8_t* p = in + size_t(mx[x]) * 3;
            if (p[0] == kb && p[1] == kg && p[2] == kr) {
                out[0] = kb;
                out[1] = kg;
                out[2] = kr;
            }
        }
    }
    return result;
}

} // namespace orvel

#include "PngFilters.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace orvel {

namespace {

uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return uint8_t(a);
    return uint8_t(pb <= pc ? b : c);
}

// Palette pixels are at most one byte, so the byte to the left is the neighbour.
void FilterRow(int type, const uint8_t* row, const uint8_t* above, int n, uint8_t* out) {
    for (int i = 0; i < n; ++i) {
        const int a = i > 0 ? row[i - 1] : 0;
        const int b = above ? above[i] : 0;
        const int c = i > 0 && above ? above[i - 1] : 0;
        switch (type) {
        case pfcSub:
            out[i] = uint8_t(row[i] - a);
            break;
        case pfcUp:
            out[i] = uint8_t(row[i] - b);
            break;
        case pfcAverage:
            out[i] = uint8_t(row[i] - ((a + b) >> 1));
            break;
        case pfcPaeth:
            out[i] = uint8_t(row[i] - Paeth(a, b, c));
            break;
        default:
            out[i] = row[i];
            break;
        }
    }
}

uint64_t SignedSum(const uint8_t* bytes, int n) {
    uint64_t sum = 0;
    for (int i = 0; i < n; ++i)
        sum += bytes[i] < 128 ? bytes[i] : 256 - bytes[i];
    return sum;
}

double Entropy(const uint8_t* bytes, int n) {
    std::array<int, 256> counts{};
    for (int i = 0; i < n; ++i)
        ++counts[bytes[i]];
    double bits = 0;
    for (int c : counts)
        if (c > 0) bits -= c * std::log2(double(c) / n);
    return bits;
}

} // namespace

std::vector<uint8_t> FilterRows(const std::vector<uint8_t>& rows, int rowBytes, int height,
                                TPngFilterChoice choice) {
    std::vector<uint8_t> out(size_t(height) * size_t(rowBytes + 1));
    std::vector<uint8_t> trial(static_cast<size_t>(rowBytes));
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rows.data() + size_t(y) * size_t(rowBytes);
        const uint8_t* above = y > 0 ? row - rowBytes : nullptr;
        uint8_t* target = out.data() + size_t(y) * size_t(rowBytes + 1);
        int type = choice;
        if (choice == pfcMinSum || choice == pfcEntropy) {
            double best = 0;
            for (int t = pfcNone; t <= pfcPaeth; ++t) {
                FilterRow(t, row, above, rowBytes, trial.data());
                const double score = choice == pfcMinSum ? double(SignedSum(trial.data(), rowBytes))
                                                         : Entropy(trial.data(), rowBytes);
                if (t == pfcNone || score < best) {
                    best = score;
                    type = t;
                }
            }
        }
        target[0] = uint8_t(type);
        FilterRow(type, row, above, rowBytes, target + 1);
    }
    return out;
}

} // namespace orvel

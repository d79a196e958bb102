/*
 * Turns packed palette rows into PNG scanlines. FilterRows walks the rows top to bottom and passes
 * each one, with the row above (null for the first row), to FilterRow, which writes the residues
 * after the filter-type byte. For pfcMinSum and pfcEntropy it runs all five filters into a scratch
 * row, scores each with SignedSum or Entropy, and keeps the lowest; on a tie the lower type wins.
 * The c log2 c table is built once per call with rowBytes + 1 entries, because no byte count can
 * exceed the row length.
 */
#include "PngFilters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace orvel {

namespace {

// Predicts from left a, above b and upper-left c by choosing whichever is closest to a + b - c,
// with ties going to a, then b; for example a=10, b=20, c=15 gives p=15 and distances 5, 5, 0, so
// c is returned.
uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return uint8_t(a);
    return uint8_t(pb <= pc ? b : c);
}

// Palette pixels are at most one byte, so the byte to the left is the neighbour.
void FilterRow(int type, const uint8_t* row, const uint8_t* above, int n, uint8_t* out) {
    // An empty row writes nothing.
    if (n <= 0) return;
    switch (type) {
    case pfcSub:
        // Differences wrap mod 256 through the uint8_t cast, and a decoder adding them back wraps
        // the same way: row bytes 250, 3 give residues 250, 9.
        out[0] = row[0];
        for (int i = 1; i < n; ++i)
            out[i] = uint8_t(row[i] - row[i - 1]);
        return;
    case pfcUp:
        for (int i = 0; i < n; ++i)
            out[i] = uint8_t(row[i] - (above ? above[i] : 0));
        return;
    case pfcAverage:
        out[0] = uint8_t(row[0] - ((above ? above[0] : 0) >> 1));
        for (int i = 1; i < n; ++i)
            out[i] = uint8_t(row[i] - ((row[i - 1] + (above ? above[i] : 0)) >> 1));
        return;
    case pfcPaeth:
        if (!above) { // Paeth of a first row is Sub
            FilterRow(pfcSub, row, nullptr, n, out);
            return;
        }
        // The first byte has no left or upper-left neighbour; Paeth(0, b, 0) returns b, so this
        // byte is filtered as Up.
        out[0] = uint8_t(row[0] - above[0]);
        for (int i = 1; i < n; ++i)
            out[i] = uint8_t(row[i] - Paeth(row[i - 1], above[i], above[i - 1]));
        return;
    default:
        // pfcNone copies the bytes unchanged.
        std::copy(row, row + n, out);
        return;
    }
}

uint64_t SignedSum(const uint8_t* bytes, int n) {
    uint64_t sum = 0;
    for (int i = 0; i < n; ++i)
        sum += bytes[i] < 128 ? bytes[i] : 256 - bytes[i];
    return sum;
}

// Bits of an order-0 code for the bytes: n log n minus the sum of c log c
// over the byte counts, with c log c from a table.
double Entropy(const uint8_t* bytes, int n, const std::vector<double>& cLogC) {
    std::array<int, 256> counts{};
    for (int i = 0; i < n; ++i)
        ++counts[bytes[i]];
    // A row of four equal bytes scores 4·2 - 4·2 = 0 bits, and four distinct bytes score 8 - 0 =
    // 8; cLogC must have more than n entries.
    double bits = cLogC[size_t(n)];
    for (int c : counts)
        bits -= cLogC[size_t(c)];
    return bits;
}

} // namespace

std::vector<uint8_t> FilterRows(const std::vector<uint8_t>& rows, int rowBytes, int height,
                                TPngFilterChoice choice) {
    // Each output row is one byte longer than its input row, to hold the filter type.
    std::vector<uint8_t> out(size_t(height) * size_t(rowBytes + 1));
    std::vector<uint8_t> trial(static_cast<size_t>(rowBytes));
    std::vector<double> cLogC;
    if (choice == pfcEntropy) {
        cLogC.resize(size_t(rowBytes) + 1, 0.0);
        for (size_t c = 1; c < cLogC.size(); ++c)
            cLogC[c] = double(c) * std::log2(double(c));
    }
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
                                                         : Entropy(trial.data(), rowBytes, cLogC);
                // best starts at 0 but is always replaced at pfcNone; the strict < keeps the
                // earlier filter on a tie.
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

/*
 * Builds palette reorderings as a map from each old index to its new one. Each ordering makes a
 * sequence of old indices and passes it to Ranks. Ranks gives keepFirst rank 0 and numbers the
 * rest in sequence order, skipping keepFirst wherever it appears. Ranks are stored as bytes, so up
 * to 256 entries can be numbered.
 */
#include "PngPaletteOrder.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace orvel {

namespace {

// Turns a list of old indices in their new order (with or without the kept
// one) into the new index of each of the `entries` old ones.
std::vector<uint8_t> Ranks(const std::vector<size_t>& sequence, int keepFirst, size_t entries) {
    std::vector<uint8_t> order(entries);
    uint8_t next = 0;
    // keepFirst is placed before the loop, so it gets index 0 whether or not the sequence contains
    // it.
    if (keepFirst >= 0) order[size_t(keepFirst)] = next++;
    for (size_t old : sequence)
        if (int(old) != keepFirst) order[old] = next++;
    return order;
}

// Squared RGB distance, used only for comparisons, so no square root is needed; the largest value,
// 3·255² = 195075, fits an int.
int Distance(TColor a, TColor b) {
    const int dr = int(GetRValue(a)) - int(GetRValue(b));
    const int dg = int(GetGValue(a)) - int(GetGValue(b));
    const int db = int(GetBValue(a)) - int(GetBValue(b));
    return dr * dr + dg * dg + db * db;
}

} // namespace

std::vector<uint8_t> OrderAsGiven(size_t entries, int keepFirst) {
    std::vector<size_t> sequence(entries);
    std::iota(sequence.begin(), sequence.end(), size_t(0));
    return Ranks(sequence, keepFirst, entries);
}

std::vector<uint8_t> OrderByLuma(const std::vector<TColor>& palette, int keepFirst) {
    std::vector<size_t> sequence(palette.size());
    std::iota(sequence.begin(), sequence.end(), size_t(0));
    auto luma = [&](size_t i) {
        const TColor c = palette[i];
        // The weights add up to 1000, so this is luma times 1000 in integers; stable_sort keeps
        // equal-luma entries in their old order.
        return 299 * GetRValue(c) + 587 * GetGValue(c) + 114 * GetBValue(c);
    };
    std::stable_sort(sequence.begin(), sequence.end(), [&](size_t a, size_t b) { return luma(a) < luma(b); });
    return Ranks(sequence, keepFirst, palette.size());
}

std::vector<uint8_t> OrderByNearestChain(const std::vector<TColor>& palette, const std::vector<uint64_t>& use,
                                         int keepFirst) {
    const size_t n = palette.size();
    std::vector<bool> placed(n, false);
    if (keepFirst >= 0) placed[size_t(keepFirst)] = true;
    std::vector<size_t> sequence;
    size_t current = n;
    // Starts from the most used entry not yet placed, with ties going to the lowest index; use
    // needs one count per palette entry. If keepFirst is the only entry, current stays n and the
    // sequence is empty.
    for (size_t i = 0; i < n; ++i)
        if (!placed[i] && (current == n || use[i] > use[current])) current = i;
    while (current < n) {
        placed[current] = true;
        sequence.push_back(current);
        // nearest stays n once every entry is placed, which ends the loop.
        size_t nearest = n;
        int best = std::numeric_limits<int>::max();
        for (size_t i = 0; i < n; ++i)
            if (!placed[i]) {
                const int d = Distance(palette[current], palette[i]);
                // The strict < gives ties to the lowest index; the whole chain costs O(n²)
                // distance checks.
                if (d < best) best = d, nearest = i;
            }
        current = nearest;
    }
    return Ranks(sequence, keepFirst, n);
}

} // namespace orvel

#pragma once

#include <cstdint>
#include <vector>

namespace orvel {

// How the rows of a palette PNG are filtered before deflate: one of the five
// PNG filters for every row, or a choice per row by a heuristic.
enum TPngFilterChoice : uint8_t {
    pfcNone = 0,
    pfcSub = 1,
    pfcUp = 2,
    pfcAverage = 3,
    pfcPaeth = 4,
    pfcMinSum = 5,  // per row, the filter with the smallest sum of signed residues
    pfcEntropy = 6, // per row, the filter whose bytes have the lowest entropy
};

// `rows` holds `height` packed rows of `rowBytes` bytes (one byte per pixel
// or less: the filters work on whole bytes). Returns the PNG image data before
// deflate: each row led by its filter type.
std::vector<uint8_t> FilterRows(const std::vector<uint8_t>& rows, int rowBytes, int height,
                                TPngFilterChoice choice);

} // namespace orvel

#pragma once

#include "base/Color.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvel {

// Orders of a palette worth trying when its image is filtered: the filters
// store differences of indices, which stay small when neighbouring colours
// sit at neighbouring indices. Each order gives the new index of every old
// one; `keepFirst` (the transparent entry, or -1) always becomes index 0 so
// the transparency chunk stays one byte.
std::vector<uint8_t> OrderAsGiven(size_t entries, int keepFirst);
std::vector<uint8_t> OrderByLuma(const std::vector<TColor>& palette, int keepFirst);
// Starting from the most used colour, each next index goes to the colour
// nearest the one before.
std::vector<uint8_t> OrderByNearestChain(const std::vector<TColor>& palette, const std::vector<uint64_t>& use,
                                         int keepFirst);

} // namespace orvel

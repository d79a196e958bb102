#pragma once

#include <cstdint>
#include <vector>

namespace orvel {

// The smallest LZW minimum code size (2..8) that can code `highest`.
int GifMinCodeSize(int highest);

// LZW-codes a frame's indices for GIF with the given minimum code size. Where
// `free` is set (it may be empty), the pixel looks the same drawn as its index
// or as `freeIndex` (an unchanged pixel that may be left transparent); the
// coder takes whichever lets its current string run on longer, and the free
// index where the pixel's own does not fit the code size. Every other index,
// and `freeIndex` when a pixel is free, must be below 2^minCodeSize. Returns the code stream without the
// leading code size byte and without sub-block framing.
// How free pixels are coded: where both ways run on equally far, the free
// index or the pixel's own; every free pixel one way; or its own where that
// repeats the pixel before, else the free index.
enum TGifFreeChoice : uint8_t {
    gfcLongestPreferFree,
    gfcLongestPreferOwn,
    gfcAllFree,
    gfcAllOwn,
    gfcFollowRun
};

// How strings are cut: each the longest the table holds, or, where a string
// a little shorter lets the next one reach further, that shorter one (one
// step of look-ahead). Neither wins everywhere: a shorter string adds a table
// entry the coder may not use again.
enum TGifParse : uint8_t { gpLongest, gpLookahead };

std::vector<uint8_t> GifLzwEncode(const std::vector<uint8_t>& pixels, const std::vector<uint8_t>& free,
                                  int freeIndex, int minCodeSize,
                                  TGifFreeChoice choice = gfcLongestPreferFree, TGifParse parse = gpLongest);

} // namespace orvel

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvel {

// zlib streams for PNG image data. libdeflate is fast and at its top level
// already beats zlib's best; zopfli spends many times longer for a few more
// per cent and is kept for the highest export levels.

// `level` 0 (stored) .. 12. Returns false only when out of memory.
bool DeflateZlib(const uint8_t* data, size_t size, int level, std::vector<uint8_t>& out);

// Zopfli with `iterations` rounds of its optimal parser (more is smaller and slower).
bool ZopfliZlib(const uint8_t* data, size_t size, int iterations, std::vector<uint8_t>& out);

// The CRC of PNG chunks.
uint32_t PngCrc32(uint32_t crc, const uint8_t* data, size_t size);

} // namespace orvel

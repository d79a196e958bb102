/*
 * Wraps two compressors behind one calling shape: each takes a raw byte buffer and replaces out
 * with a complete zlib stream, or returns false. DeflateZlib creates and frees its own libdeflate
 * compressor on every call, so calls share no state. PngCrc32 forwards to libdeflate's CRC-32 for
 * chunk checksums.
 */
#include "PngDeflate.h"

#include <libdeflate.h>
#include <zopfli/zopfli.h>

#include <cstdlib>
#include <memory>

namespace orvel {

namespace {

struct CompressorDeleter {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

} // namespace

bool DeflateZlib(const uint8_t* data, size_t size, int level, std::vector<uint8_t>& out) {
    std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
        libdeflate_alloc_compressor(level < 0    ? 0
                                    : level > 12 ? 12
                                                 : level));
    if (!compressor) return false;
    out.resize(libdeflate_zlib_compress_bound(compressor.get(), size));
    const size_t written = libdeflate_zlib_compress(compressor.get(), data, size, out.data(), out.size());
    if (written == 0) return false; // the bound makes this unreachable
    out.resize(written);
    return true;
}

bool ZopfliZlib(const uint8_t* data, size_t size, int iterations, std::vector<uint8_t>& out) {
    ZopfliOptions options;
    ZopfliInitOptions(&options);
    options.numiterations = iterations < 1 ? 1 : iterations;
    unsigned char* compressed = nullptr;
    size_t compressedSize = 0;
    ZopfliCompress(&options, ZOPFLI_FORMAT_ZLIB, data, size, &compressed, &compressedSize);
    // Zopfli's result is malloc'd memory, so it is released with std::free on both paths below.
    if (!compressed) return false;
    try {
        out.assign(compressed, compressed + compressedSize);
    } catch (...) {
        std::free(compressed);
        return false;
    }
    std::free(compressed);
    return true;
}

// Pass 0 to start a fresh CRC, or an earlier result to continue it over more bytes.
uint32_t PngCrc32(uint32_t crc, const uint8_t* data, size_t size) {
    return libdeflate_crc32(crc, data, size);
}

} // namespace orvel

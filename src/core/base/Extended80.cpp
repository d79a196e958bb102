#include "Extended80.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace orvel {

static_assert(std::endian::native == std::endian::little, "stored records are little-endian");

void WriteExtended(double value, uint8_t out[10]) {
    uint64_t significand = 0;
    uint16_t signExponent = std::signbit(value) ? 0x8000 : 0;
    if (std::isnan(value)) {
        signExponent |= 0x7FFF;
        significand = 0xC000000000000000ull;
    } else if (std::isinf(value)) {
        signExponent |= 0x7FFF;
        significand = 0x8000000000000000ull;
    } else if (value != 0.0) {
        int exponent = 0;
        // frexp gives 0.5 <= m < 1 for normal and subnormal doubles alike,
        // and 64 bits of significand hold any double's 53 exactly.
        const double m = std::frexp(std::fabs(value), &exponent);
        significand = static_cast<uint64_t>(std::ldexp(m, 64));
        signExponent |= static_cast<uint16_t>(exponent - 1 + 16383);
    }
    std::memcpy(out, &significand, 8);
    std::memcpy(out + 8, &signExponent, 2);
}

double ReadExtended(const uint8_t in[10]) {
    uint64_t significand;
    uint16_t signExponent;
    std::memcpy(&significand, in, 8);
    std::memcpy(&signExponent, in + 8, 2);
    const bool negative = signExponent & 0x8000;
    const int exponent = signExponent & 0x7FFF;
    double value;
    if (exponent == 0x7FFF) {
        value = (significand << 1) == 0 ? std::numeric_limits<double>::infinity()
                                        : std::numeric_limits<double>::quiet_NaN();
    } else {
        // Conversion of the 64-bit integer rounds to nearest; ldexp then scales
        // exactly unless the result leaves the double range.
        value = std::ldexp(static_cast<double>(significand), exponent - 16383 - 63);
    }
    return negative ? -value : value;
}

} // namespace orvel

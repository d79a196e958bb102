#pragma once

#include <cstdint>

namespace orvel {

// The 10-byte x87 extended float of the stored files: a 64-bit significand with
// an explicit leading bit, then 15 bits of exponent (bias 16383) and the sign.
// Every double converts exactly; reading rounds to the nearest double.
void WriteExtended(double value, uint8_t out[10]);
double ReadExtended(const uint8_t in[10]);

} // namespace orvel

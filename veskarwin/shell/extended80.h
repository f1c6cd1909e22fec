// The 80-bit IEEE extended-precision number of the settings files, as ten
// big-endian bytes: sign and 15-bit exponent (bias 16383), then the 64-bit
// mantissa with its explicit leading one bit.
#pragma once

#include <array>
#include <cstdint>

std::array<uint8_t, 10> EncodeExtended80(double value);
// Exact for every value a double can hold; NaN for a NaN pattern, infinity
// beyond the double range.
double DecodeExtended80(const uint8_t bytes[10]);

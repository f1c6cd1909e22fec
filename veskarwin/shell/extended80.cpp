/*
 * Converts between a double and the ten-byte form by splitting the value into sign, exponent and
 * 64-bit mantissa and putting these together again; infinity and NaN are handled apart from finite
 * values.
 */
#include "extended80.h"

#include <cmath>
#include <limits>

std::array<uint8_t, 10> EncodeExtended80(double value) {
    std::array<uint8_t, 10> out{};
    uint16_t signExponent = std::signbit(value) ? 0x8000 : 0;
    uint64_t mantissa = 0;
    const double magnitude = std::fabs(value);
    if (std::isnan(value)) {
        signExponent |= 0x7FFF;
        mantissa = 0xC000000000000000ULL;
    } else if (std::isinf(value)) {
        signExponent |= 0x7FFF;
        mantissa = 0x8000000000000000ULL;
    } else if (magnitude != 0) {
        int exponent = 0;
        // magnitude = fraction * 2^exponent with fraction in [0.5, 1).
        const double fraction = std::frexp(magnitude, &exponent);
        // frexp's fraction starts at 0.5 but the stored mantissa at 1, hence the minus one: 1.0
        // comes back as 0.5 * 2^1 and is stored with exponent 16383 and mantissa
        // 0x8000000000000000.
        signExponent |= static_cast<uint16_t>(exponent - 1 + 16383);
        mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));
    }
    out[0] = static_cast<uint8_t>(signExponent >> 8);
    out[1] = static_cast<uint8_t>(signExponent);
    for (int i = 0; i < 8; ++i) out[2 + i] = static_cast<uint8_t>(mantissa >> (56 - 8 * i));
    return out;
}

double DecodeExtended80(const uint8_t bytes[10]) {
    const int signExponent = (bytes[0] << 8) | bytes[1];
    uint64_t mantissa = 0;
    for (int i = 0; i < 8; ++i) mantissa = (mantissa << 8) | bytes[2 + i];
    const bool negative = (signExponent & 0x8000) != 0;
    const int exponent = signExponent & 0x7FFF;
    double magnitude;
    // The shift drops the explicit leading bit, so only the fraction bits tell infinity from NaN.
    if (exponent == 0x7FFF)
        magnitude = (mantissa << 1) == 0 ? std::numeric_limits<double>::infinity()
                                         : std::numeric_limits<double>::quiet_NaN();
    else
        magnitude = std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
    return negative ? -magnitude : magnitude;
}

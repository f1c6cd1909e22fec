#include "symmetric_codes.h"

#include <algorithm>
#include <iterator>

#include "guard.h"

namespace kvcrypto {

namespace {

struct SymmetricCode {
    int code;
    int block_length;  // bytes
};

// 3101 and 3111 are second names of Blowfish (3051) and Twofish (3011).
constexpr SymmetricCode kCodes[] = {
    {3001, 16}, {3011, 16}, {3021, 8}, {3022, 8},  {3023, 16}, {3031, 16}, {3041, 16},
    {3051, 8},  {3061, 8},  {3071, 8}, {3091, 16}, {3101, 8},  {3111, 16},
};

constexpr int kKeyLength = 16;  // bytes

const SymmetricCode& lookup(int code) {
    auto found = std::find_if(std::begin(kCodes), std::end(kCodes),
                              [code](const SymmetricCode& c) { return c.code == code; });
    if (found == std::end(kCodes)) throw kUnknownAlgorithm;
    return *found;
}

}  // namespace

int sym_block_length(int code) {
    return lookup(code).block_length;
}

int sym_key_length(int code) {
    lookup(code);
    return kKeyLength;
}

}  // namespace kvcrypto

/*
 * Maps numeric type codes to block ciphers through one constant table and builds their ECB mode
 * objects. Each public function goes through lookup, so an unknown code fails the same way
 * everywhere. A row pairs a code with the block length and a factory function, both taken from the
 * same cipher class.
 */
#include "symmetric_codes.h"

#include <crypto++/blowfish.h>
#include <crypto++/mars.h>
#include <crypto++/modes.h>
#include <crypto++/rc2.h>
#include <crypto++/rc5.h>
#include <crypto++/rc6.h>
#include <crypto++/rijndael.h>
#include <crypto++/safer.h>
#include <crypto++/serpent.h>
#include <crypto++/square.h>
#include <crypto++/tea.h>
#include <crypto++/twofish.h>

#include <algorithm>
#include <iterator>

#include "guard.h"

namespace kvcrypto {

namespace {

using ModeFactory = std::unique_ptr<CryptoPP::StreamTransformation> (*)(Direction, const SymKey&);

// Instantiated once per cipher class, which gives every cipher the same function signature and
// lets the table store plain function pointers. ECB takes no initialisation vector, so the key is
// the only input.
template <class Cipher>
std::unique_ptr<CryptoPP::StreamTransformation> new_mode(Direction direction, const SymKey& key) {
    if (direction == Direction::encrypt)
        return std::make_unique<typename CryptoPP::ECB_Mode<Cipher>::Encryption>(key.data(),
                                                                                 key.size());
    return std::make_unique<typename CryptoPP::ECB_Mode<Cipher>::Decryption>(key.data(),
                                                                             key.size());
}

struct SymmetricCode {
    int code;
    int block_length;  // bytes
    ModeFactory new_mode;
};

// Taking BLOCKSIZE from the class that also makes the mode keeps length and cipher from drifting
// apart; a new cipher needs just one more row.
template <class Cipher>
constexpr SymmetricCode cipher(int code) {
    return {code, Cipher::BLOCKSIZE, new_mode<Cipher>};
}

// 3101 and 3111 are second names of Blowfish (3051) and Twofish (3011).
constexpr SymmetricCode kCodes[] = {
    cipher<CryptoPP::Rijndael>(3001), cipher<CryptoPP::Twofish>(3011),
    cipher<CryptoPP::RC2>(3021),      cipher<CryptoPP::RC5>(3022),
    cipher<CryptoPP::RC6>(3023),      cipher<CryptoPP::MARS>(3031),
    cipher<CryptoPP::Serpent>(3041),  cipher<CryptoPP::Blowfish>(3051),
    cipher<CryptoPP::TEA>(3061),      cipher<CryptoPP::SAFER_K>(3071),
    cipher<CryptoPP::Square>(3091),   cipher<CryptoPP::Blowfish>(3101),
    cipher<CryptoPP::Twofish>(3111),
};

// The returned reference stays valid because the table has static storage.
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
    // Called only for its throw on an unknown code; the row itself is not needed.
    lookup(code);
    return static_cast<int>(std::tuple_size_v<SymKey>);
}

// For example, 3051 selects the Blowfish row, whose blocks are 8 bytes, and its factory picks the
// class for the direction.
std::unique_ptr<CryptoPP::StreamTransformation> new_ecb_mode(int code, Direction direction,
                                                             const SymKey& key) {
    return lookup(code).new_mode(direction, key);
}

}  // namespace kvcrypto

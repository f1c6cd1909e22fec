// Randomness for keys and padding.
#pragma once

#include <crypto++/osrng.h>

#include <string_view>

namespace kvcrypto {

// A pool seeded by the operating system, with a caller's seed text mixed in
// on top: the seed adds to the randomness and never replaces it, so nobody
// can rebuild a key from the seed and the time.
class SeededPool : public CryptoPP::AutoSeededRandomPool {
  public:
    explicit SeededPool(std::string_view seed = {});
};

}  // namespace kvcrypto

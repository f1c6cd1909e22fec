/*
 * Mixes a non-empty seed into the pool its base constructor has already seeded.
 */
#include "seeded_pool.h"

namespace kvcrypto {

SeededPool::SeededPool(std::string_view seed) {
    if (!seed.empty())
        IncorporateEntropy(reinterpret_cast<const CryptoPP::byte*>(seed.data()), seed.size());
}

}  // namespace kvcrypto

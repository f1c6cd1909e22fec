// The generator's only source of chance: SplitMix64, seeded per array from
// the FNV-1a hash of its name, so every machine and compiler draws the same
// numbers.
#pragma once

#include <cstdint>

namespace gridgen {

constexpr std::uint64_t Fnv1a(const char* text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (; *text; ++text) {
        hash ^= static_cast<unsigned char>(*text);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1): the top 53 bits, scaled exactly.
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    // Uniform in [0, n) for n > 0; the slight bias of the modulo is harmless here.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t m_state;
};

}  // namespace gridgen

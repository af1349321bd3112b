#pragma once
#include <cstdint>
#include <random>

namespace qm {

// The engine's random generator: one seeded stream for the whole run.
class Random {
public:
    // Integer in [minInclusive, maxExclusive); gives minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float Value();

    static void Seed(std::uint32_t seed);
    static std::uint32_t CurrentSeed();
    // Back to the default seed (tests).
    static void Reset();
    static std::mt19937& Engine();
};

}  // namespace qm

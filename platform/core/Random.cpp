/*
 * Draws all numbers from one shared generator, so a result depends on the seed and on every draw
 * before it, including those made through Engine.
 */
#include "platform/core/Random.h"

namespace qm {
namespace {
constexpr std::uint32_t kDefaultSeed = 20261226u;
std::uint32_t g_seed = kDefaultSeed;
std::mt19937& Gen() {
    static std::mt19937 gen(kDefaultSeed);
    return gen;
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the stream does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Gen());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // 24 random bits mapped onto [0, 1] with both ends reachable.
    std::uint32_t bits = Gen()() >> 8;
    // The divisor is the largest 24-bit value, 16777215, which a float holds exactly, so t can
    // reach 1.
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

void Random::Seed(std::uint32_t seed) {
    g_seed = seed;
    Gen().seed(seed);
}

std::uint32_t Random::CurrentSeed() { return g_seed; }
void Random::Reset() { Seed(kDefaultSeed); }
std::mt19937& Random::Engine() { return Gen(); }

}  // namespace qm

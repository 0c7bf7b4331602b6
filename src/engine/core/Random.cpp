/*
 * Derives its numbers from a 64-bit state that each draw advances, so a result depends only on the
 * seed and the number of draws before it. The two shared generators start from the same seed but
 * advance separately.
 */
#include "engine/core/Random.h"

namespace Vantor::Engine {

Random& Random::Rules()
{
    static Random generator;
    return generator;
}

Random& Random::Effects()
{
    static Random generator;
    return generator;
}

int Random::Range(int min, int max)
{
    const std::uint64_t draw = Next();
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the 32-bit draw to the span: for Range(0, 6) a draw of 2^31 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>((draw * span) >> 32));
}

float Random::Value()
{
    // A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to
    // it.
    return static_cast<float>(Next() >> 8) / (1 << 24);
}

// SplitMix64: any seed is a good seed, neighbouring ones included.
std::uint32_t Random::Next()
{
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

} // namespace Vantor::Engine

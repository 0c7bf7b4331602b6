#pragma once

#include <cstddef>
#include <cstdint>

namespace Vantor::Engine {

/// A small seeded generator that gives the same numbers on every machine.
class Random {
public:
    /// The generator of the game's rules. Nothing that depends on drawing may take from it.
    static Random& Rules();
    /// The generator of particles and other decoration.
    static Random& Effects();

    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    void Seed(std::uint64_t seed) { state = seed; }

    /// From `min` up to but not including `max`; an empty range gives `min` and still takes a draw.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// From 0 up to but not including 1.
    float Value();

    /// A uniformly drawn item of a list that is not empty.
    template <class List>
    auto& Pick(List& list)
    {
        return list[static_cast<std::size_t>(Range(0, static_cast<int>(list.size())))];
    }

private:
    std::uint32_t Next();

    std::uint64_t state;
};

} // namespace Vantor::Engine

#pragma once

#include "engine/core/Random.h"
#include "framework/Prelude.h"
#include "framework/utils/Saturating.h"

#include <algorithm>
#include <vector>

namespace Vantor::Core::Runtime {

/// One candidate of a weighted draw.
template <class T>
struct WeightedChance {
    T Value{};
    int Weight = 0;
    /// The sum of the weights up to and including this one.
    int AdjustedWeight = 0;
};

/// Draws one of its values, each as likely as its weight, from the generator of the game's rules.
template <class T>
class WeightedRandomizer {
public:
    WeightedRandomizer() = default;

    /// `capacity` is only a starting size. A seed other than 0 reseeds the shared generator.
    explicit WeightedRandomizer(int capacity, int seed = 0)
    {
        elementList.reserve(static_cast<std::size_t>(capacity));
        if (seed != 0)
            Random::Rules().Seed(static_cast<std::uint64_t>(seed));
    }

    /// A value that is already present keeps its place.
    void AddOrUpdateValue(const T& value, int weight)
    {
        const auto found = std::ranges::find(elementList, value, &WeightedChance<T>::Value);
        if (found != elementList.end())
            found->Weight = weight;
        else
            elementList.push_back({value, weight});

        totalWeight = 0;
        for (WeightedChance<T>& element : elementList)
            element.AdjustedWeight = totalWeight = SaturatingAdd(totalWeight, element.Weight);
    }

    /// Null when absent.
    const WeightedChance<T>* TryGetValue(const T& value) const
    {
        const auto found = std::ranges::find(elementList, value, &WeightedChance<T>::Value);
        return found != elementList.end() ? &*found : nullptr;
    }

    int GetWeight(const T& value) const
    {
        const WeightedChance<T>* element = TryGetValue(value);
        return element ? element->Weight : 0;
    }

    /// Always takes one draw; gives T's default when nothing has any weight.
    T GetRandom() const
    {
        const int draw = Random::Rules().Range(0, totalWeight);
        for (const WeightedChance<T>& element : elementList) {
            if (element.AdjustedWeight > draw)
                return element.Value;
        }
        return T{};
    }

    void ClearElementList() { elementList.clear(); }
    const std::vector<WeightedChance<T>>& ElementList() const { return elementList; }

private:
    std::vector<WeightedChance<T>> elementList;
    int totalWeight = 0;
};

} // namespace Vantor::Core::Runtime

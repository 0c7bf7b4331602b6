#pragma once

#include "engine/core/Random.h"
#include "framework/Prelude.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

/// List helpers. Those that draw use the generator of the game's rules unless they are given another.
namespace Vantor::Core::Runtime {

template <class List>
void Shuffle(List& list, Random& random = Random::Rules())
{
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i)
        std::iter_swap(list.begin() + i, list.begin() + random.Range(i, count));
}

template <class List>
bool IsNullOrEmpty(const List* list)
{
    return !list || list->empty();
}

/// Picks until an item meets the condition or the tries run out, and gives the last pick either way.
template <class T, class Condition>
std::optional<T> GetRandomItemInList(const std::vector<T>& list, int tries, Condition condition)
{
    std::optional<T> pick;
    for (int i = 0; i < tries && !list.empty(); ++i) {
        pick = Random::Rules().Pick(list);
        if (condition(*pick))
            break;
    }
    return pick;
}

/// Appends all of `added`, duplicates included; AddRangeNoDuplicate2 is the one that filters.
template <class T>
void AddRangeNoDuplicate(std::vector<T>& list, std::vector<T> added)
{
    list.insert(list.end(), added.begin(), added.end());
}

/// Appends the items that the list does not hold yet.
template <class T>
void AddRangeNoDuplicate2(std::vector<T>& list, const std::vector<T>& added)
{
    for (const T& item : added) {
        if (std::ranges::find(list, item) == list.end())
            list.push_back(item);
    }
}

/// Keeps a history of at most `maximum` values, dropping the oldest.
inline void AddValueToList(std::vector<int>& list, int maximum, bool shouldAdd, int value)
{
    if (!shouldAdd)
        return;
    if (!list.empty() && std::ssize(list) >= maximum)
        list.erase(list.begin());
    list.push_back(value);
}

} // namespace Vantor::Core::Runtime

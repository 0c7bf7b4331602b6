#pragma once

#include "engine/assets/Json.h"
#include "engine/core/Random.h"
#include "framework/Prelude.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

/// Small helpers for lists and texts.
namespace Vantor::Core::Runtime::GameHelper {

/// Writes the list as {"Items":[...]}.
template <class T>
std::string ToJson(const std::vector<T>& list, bool isPretty = false)
{
    const Json wrapped = Json::Object({{"Items", list}});
    return isPretty ? wrapped.DumpIndented() : wrapped.Dump();
}

/// An empty text is an empty list.
template <class T>
std::vector<T> FromJson(std::string_view text)
{
    return text.empty() ? std::vector<T>() : Json::Parse(text, "list").GetOr("Items", std::vector<T>());
}

/// Swaps every item with one drawn from the whole list. A list of n items takes n + 1 draws.
template <class T>
void MixElementList(std::vector<T>& list)
{
    const int count = static_cast<int>(list.size());
    for (int i = 0;; ++i) {
        const int other = Random::Rules().Range(0, count);
        if (i == count)
            return;
        std::iter_swap(list.begin() + i, list.begin() + other);
    }
}

void MixStringList(std::vector<std::string>& list);

/// Mixes both lists and joins each prefix to the suffix at its place. There must be enough suffixes.
std::vector<std::string> MixTwoListString(std::vector<std::string>& prefixes, std::vector<std::string>& suffixes);

/// Carries a value from the range from1..to1 over to the range from2..to2.
float Remap(float value, float from1, float to1, float from2, float to2);

std::string TrimEnd(std::string_view text, std::string_view suffix);

} // namespace Vantor::Core::Runtime::GameHelper

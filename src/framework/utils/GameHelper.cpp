/*
 * Shuffles and joins string lists, maps numbers between ranges and trims text.
 */
#include "framework/utils/GameHelper.h"

namespace Vantor::Core::Runtime::GameHelper {

void MixStringList(std::vector<std::string>& list)
{
    MixElementList(list);
}

std::vector<std::string> MixTwoListString(std::vector<std::string>& prefixes, std::vector<std::string>& suffixes)
{
    MixStringList(prefixes);
    MixStringList(suffixes);
    std::vector<std::string> joined;
    // Surplus suffixes are left out; too few make at() throw std::out_of_range.
    for (std::size_t i = 0; i < prefixes.size(); ++i)
        joined.push_back(prefixes[i] + " " + suffixes.at(i));
    return joined;
}

float Remap(float value, float from1, float to1, float from2, float to2)
{
    // Not clamped: 15 taken from 0..10 to 0..100 gives 150. from1 and from2 must differ, as their
    // distance is the divisor.
    return (value - from1) * (to2 - from2) / (to1 - from1) + from2;
}

std::string TrimEnd(std::string_view text, std::string_view suffix)
{
    if (text.ends_with(suffix))
        text.remove_suffix(suffix.size());
    return std::string(text);
}

} // namespace Vantor::Core::Runtime::GameHelper

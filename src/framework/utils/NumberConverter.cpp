/*
 * Turns a string of digits into display text, working on characters so that the number need not
 * fit an integer type. FormatDecimal chooses between commas and a unit by length alone.
 */
#include "framework/utils/NumberConverter.h"

#include <fmt/core.h>

#include <array>

namespace Vantor::Core::Runtime::NumberConverter {

std::string FormatDecimal(std::string_view decimal, NumberLengthType length)
{
    // A minus sign counts as a character: with Short, "-999" becomes "-0.99 K".
    return decimal.size() <= GetMaxLength(length) ? FormatBigNumberWithComma(decimal) : FormatBigNumberToWord(decimal);
}

std::size_t GetMaxLength(NumberLengthType length)
{
    switch (length) {
    case NumberLengthType::Medium:
        return 6;
    case NumberLengthType::Long:
        return 9;
    case NumberLengthType::VeryLong:
        return 12;
    default:
        return 3;
    }
}

std::string FormatBigNumberWithComma(std::string_view decimal)
{
    std::string text(decimal);
    const std::size_t sign = decimal.starts_with('-') ? 1 : 0;
    // Runs from right to left, so an insertion shifts no place still to come.
    for (std::size_t end = text.size(); end > sign + 3; end -= 3)
        text.insert(end - 3, 1, ',');
    return text;
}

std::string FormatBigNumberToWord(std::string_view decimal)
{
    const std::size_t group = (decimal.size() - 1) / 3;
    // Keeps two digits past the unit's point: "12345" has group 1, is cut to 1234 and prints as
    // "12.34 K".
    const int hundredths = std::stoi(std::string(decimal.substr(0, decimal.size() - (3 * group - 2))));
    return fmt::format("{:g} {}", hundredths / 100.0, GetUnit(group));
}

std::string GetUnit(std::size_t group)
{
    constexpr std::array Named{"", "K", "M", "B", "T"};
    return group < Named.size() ? Named[group] : ConvertToString(group - Named.size());
}

std::string ConvertToString(std::size_t index)
{
    constexpr std::size_t Letters = 26;
    // Index 0 gives AA, 25 gives ZZ, and 26 starts again with AAA.
    return std::string(index / Letters + 2, static_cast<char>('A' + index % Letters));
}

} // namespace Vantor::Core::Runtime::NumberConverter

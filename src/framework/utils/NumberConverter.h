#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace Vantor::Core::Runtime {

/// How many characters a number may have before it is shortened: 3, 6, 9 or 12.
enum class NumberLengthType : std::uint8_t { Short = 1, Medium, Long, VeryLong };

/// The text of amounts: "999", "12.34 K", "1 AA". BigInteger.h adds numbers beyond 64 bits.
namespace NumberConverter {

/// `decimal` is a whole number written out in digits, with or without a minus sign.
std::string FormatDecimal(std::string_view decimal, NumberLengthType length);

std::string ToStringN0(std::integral auto number, NumberLengthType length = NumberLengthType::Short)
{
    return FormatDecimal(std::to_string(number), length);
}

std::size_t GetMaxLength(NumberLengthType length);
std::string FormatBigNumberWithComma(std::string_view decimal);
/// Two decimals at most, cut and never rounded up, and a unit. For four characters or more.
std::string FormatBigNumberToWord(std::string_view decimal);
/// The unit of 1000 to the power `group`, from 1 up.
std::string GetUnit(std::size_t group);
/// The letter units: AA to ZZ, then AAA to ZZZ, and so on.
std::string ConvertToString(std::size_t index);

} // namespace NumberConverter

} // namespace Vantor::Core::Runtime

#pragma once

#include "framework/utils/NumberConverter.h"

#include <boost/multiprecision/cpp_int.hpp>

// Slow to compile: include it from source files only.
namespace Vantor::Core::Runtime {

/// A whole number of any size.
using BigInteger =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

namespace NumberConverter {

inline std::string ToStringN0(const BigInteger& number, NumberLengthType length = NumberLengthType::Short)
{
    return FormatDecimal(number.str(), length);
}

} // namespace NumberConverter

namespace MathUtils {

/// A power of 0 or less gives 1.
inline BigInteger PowBigInt(int base, int power)
{
    BigInteger result = 1;
    for (int i = 0; i < power; ++i)
        result *= base;
    return result;
}

} // namespace MathUtils

} // namespace Vantor::Core::Runtime

#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

/// Arithmetic that stops at the limits of its type instead of wrapping. Prices, rewards and balances use it.
namespace Vantor::Core::Runtime {

template <std::integral To, std::integral From>
constexpr To SaturatingCast(From value)
{
    using Limits = std::numeric_limits<To>;
    if (std::cmp_less(value, Limits::min()))
        return Limits::min();
    return std::cmp_greater(value, Limits::max()) ? Limits::max() : static_cast<To>(value);
}

/// Cuts the fraction off. NaN gives 0.
template <std::integral To, std::floating_point From>
To SaturatingCast(From value)
{
    using Limits = std::numeric_limits<To>;
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<From>(Limits::min()))
        return Limits::min();
    return value >= static_cast<From>(Limits::max()) ? Limits::max() : static_cast<To>(value);
}

/// To the nearest whole number; a half goes to the even neighbour.
template <std::integral To, std::floating_point From>
To RoundHalfEven(From value)
{
    return SaturatingCast<To>(std::nearbyint(value));
}

// The result has the type of the first operand. The second may be any integer, and counts with its own sign.

template <std::integral T>
constexpr T SaturatingAdd(T a, std::integral auto b)
{
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return std::cmp_less(b, 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::integral T>
constexpr T SaturatingSubtract(T a, std::integral auto b)
{
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return std::cmp_less(b, 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingMultiply(T a, std::integral auto b)
{
    T product{};
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return std::cmp_less(a, 0) != std::cmp_less(b, 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

} // namespace Vantor::Core::Runtime

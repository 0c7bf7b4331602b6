#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

/// Names for enumerations that count up from 0. One takes part by listing its names beside itself:
///
///     enum class TeamType { Player, Enemy };
///     constexpr auto EnumNames(TeamType) { return std::array{"Player", "Enemy"}; }
namespace Vantor::Engine {

template <class E>
concept NamedEnum = requires(E value)
{
    EnumNames(value);
};

template <NamedEnum E>
inline constexpr std::size_t EnumCount = EnumNames(E{}).size();

template <class E>
constexpr std::size_t IndexOf(E value)
{
    return static_cast<std::size_t>(value);
}

/// Empty for a value outside the enumeration.
template <NamedEnum E>
constexpr std::string_view NameOf(E value)
{
    return IndexOf(value) < EnumCount<E> ? EnumNames(value)[IndexOf(value)] : "";
}

template <NamedEnum E>
constexpr std::array<E, EnumCount<E>> EnumValues()
{
    std::array<E, EnumCount<E>> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<E>(i);
    return values;
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name)
{
    for (const E value : EnumValues<E>()) {
        if (NameOf(value) == name)
            return value;
    }
    return std::nullopt;
}

/// One T for every member of an enumeration.
template <NamedEnum E, class T>
struct EnumArray : std::array<T, EnumCount<E>> {
    constexpr T& operator[](E key) { return this->at(IndexOf(key)); }
    constexpr const T& operator[](E key) const { return this->at(IndexOf(key)); }
};

} // namespace Vantor::Engine

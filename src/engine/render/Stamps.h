#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::Engine {

/// One of the small square pictures in assets/sprites/stamps that particles, ribbons, bars and shadows are made of.
enum class Stamp : unsigned char {};

/// Numbers the stamps in use, which is their place in the renderer's atlas: World::Use<Stamps>().
class Stamps {
public:
    static constexpr std::size_t Capacity = 64;

    static std::string AssetOf(std::string_view name);

    /// A DataError when there is no such picture.
    Stamp Find(std::string_view name);
    const std::vector<std::string>& Names() const { return names; }

private:
    std::vector<std::string> names;
};

} // namespace Vantor::Engine

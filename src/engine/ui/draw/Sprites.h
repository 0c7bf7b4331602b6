#pragma once

#include "engine/ui/Geometry.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor::Engine {

/// What is known of a picture without rasterising it.
struct Sprite {
    std::string name;
    std::filesystem::path file;
    /// In canvas units.
    Vec2 size{0};
    /// The borders that keep their size when it is stretched.
    Insets slice;

    bool IsSliced() const { return slice.Total() != Vec2(0); }
};

/// Finds the SVG and PNG files of assets/sprites by their path without the ending ("icons/coin"), and the system's
/// flags by lower-case country code ("flags/fr"): World::Use<Sprites>().
class Sprites {
public:
    /// Null when there is none.
    const Sprite* Find(std::string_view name);
    /// A DataError when there is none.
    const Sprite& Get(std::string_view name);

private:
    std::map<std::string, std::optional<Sprite>, std::less<>> known;
};

} // namespace Vantor::Engine

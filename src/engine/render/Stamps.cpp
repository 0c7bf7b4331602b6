/*
 * Gives each stamp name a number in order of first use, after checking that its picture exists.
 */
#include "engine/render/Stamps.h"

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vantor::Engine {

std::string Stamps::AssetOf(std::string_view name)
{
    return fmt::format("sprites/stamps/{}.svg", name);
}

Stamp Stamps::Find(std::string_view name)
{
    // The index is the number. Names are never removed or reordered, so a Stamp once handed out
    // stays valid, and known names are still found when the list is full.
    if (const auto known = std::ranges::find(names, name); known != names.end())
        return static_cast<Stamp>(known - names.begin());

    if (!Assets::Exists(AssetOf(name)))
        throw DataError(fmt::format("{}: the file is missing", AssetOf(name)));
    if (names.size() == Capacity)
        throw DataError(fmt::format("{}: expected at most {} stamps in use", AssetOf(name), Capacity));
    names.emplace_back(name);
    return static_cast<Stamp>(names.size() - 1);
}

} // namespace Vantor::Engine

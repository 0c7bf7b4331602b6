#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Vantor::Engine {

/// A name boiled down to a number, so that comparing two is free. A literal converts while compiling.
class NameId {
public:
    /// Equal to no name.
    constexpr NameId() = default;

    template <std::size_t Size>
    consteval NameId(const char (&name)[Size]) : NameId(std::string_view(name))
    {
    }

    constexpr explicit NameId(std::string_view name) : hash(0xCBF29CE484222325)
    {
        for (const char letter : name)
            hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001B3; // FNV-1a
    }

    bool operator==(const NameId&) const = default;

private:
    std::uint64_t hash = 0;
};

} // namespace Vantor::Engine

#pragma once

#include <span>
#include <string>
#include <variant>

namespace Vantor::Platform {

/// A named integer or text that goes with a reported event.
struct EventParameter {
    bool operator==(const EventParameter&) const = default;

    std::string name;
    std::variant<int, std::string> value;
};

using EventParameters = std::span<const EventParameter>;

} // namespace Vantor::Platform

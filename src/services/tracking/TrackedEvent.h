#pragma once

#include "platform/EventParameter.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::Tracking {

/// A named integer or text, as it is written at a call: `{TrackingParameter::Wave, 3}`.
struct Parameter : Platform::EventParameter {
    Parameter(std::string_view name, int value) : EventParameter{std::string(name), value} {}
    Parameter(std::string_view name, std::string_view value) : EventParameter{std::string(name), std::string(value)} {}
};

/// An event's name with its parameters in order.
struct TrackedEvent {
    TrackedEvent(std::string_view name, std::initializer_list<Parameter> parameters = {})
        : name(name), parameters(parameters.begin(), parameters.end())
    {
    }

    std::string name;
    std::vector<Platform::EventParameter> parameters;
};

} // namespace Vantor::Tracking

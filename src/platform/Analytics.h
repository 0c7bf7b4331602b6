#pragma once

#include "platform/EventParameter.h"
#include "platform/Services.h"

#include <string_view>

namespace Vantor::Platform {

/// Where the game reports what players do.
class AnalyticsService : public Service {
public:
    /// On from the start.
    virtual void SetCollectionEnabled(bool isEnabled) = 0;

    virtual void LogEvent(std::string_view name, EventParameters parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetCurrentScreen(std::string_view name, std::string_view screenClass) = 0;
};

} // namespace Vantor::Platform

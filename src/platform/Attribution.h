#pragma once

#include "platform/Services.h"

#include <string_view>

namespace Vantor::Platform {

/// Tells the publisher which campaign brought a player. Where consent is required it collects nothing without it.
class AttributionService : public Service {
public:
    virtual bool IsConsentRequired() const = 0;
    virtual bool IsConsentGranted() const = 0;
    virtual void GrantConsent() = 0;

    virtual void SendEvent(std::string_view name) = 0;
};

} // namespace Vantor::Platform

#pragma once

#include "engine/core/Callback.h"
#include "platform/Services.h"

#include <array>

namespace Vantor::Platform {

enum class EeaStatus { Unknown, InEea, NotInEea };
constexpr auto EnumNames(EeaStatus)
{
    return std::array{"Unknown", "InEEA", "NotInEEA"};
}

/// Finds out whether the device is in the European Economic Area, by the best means it has.
class RegionService : public Service {
public:
    virtual void CheckEea(Engine::Callback<EeaStatus> onAnswer) = 0;
};

} // namespace Vantor::Platform

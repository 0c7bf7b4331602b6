#pragma once

#include "platform/Region.h"

#include <string>
#include <string_view>

namespace Vantor::Platform {

/// Tells the region from the name of the system's time zone.
class TimeZoneRegion final : public RegionService {
public:
    void CheckEea(Engine::Callback<EeaStatus> onAnswer) override;
};

/// Takes a zone's name ("Europe/Paris") or the path of its file. One that names no place ("UTC") is unknown.
EeaStatus EeaStatusOfZone(std::string_view zone);

} // namespace Vantor::Platform

#pragma once

#include "engine/routine/Routine.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vantor::Engine {
class Json;
} // namespace Vantor::Engine

namespace Orvane::GeoLocation {

/// What the geolocation service knows of the device's public address.
struct GeoData {
    static constexpr std::string_view SuccessResult = "success";

    static GeoData FromJson(const Vantor::Engine::Json& json);

    std::string Status;
    /// In English.
    std::string Country;
    std::string CountryCode;
    /// Personal: never logged or stored.
    std::string IpAddress;
};

/// Finds the player's country with one web request.
///
///     const RoutineHandle lookup = StartRoutine(GeoLocationService::GetGeoLocation());
///     while (lookup.IsRunning())
///         co_await NextFrame{};
namespace GeoLocationService {

/// Fails at once, and quietly, when the build names no host. Stopping the routine abandons the request.
Vantor::Engine::Routine GetGeoLocation();

/// Whether the last lookup succeeded.
bool IsSuccess();
/// The last good reply, which a failed lookup leaves alone.
const std::optional<GeoData>& LastGeoData();

} // namespace GeoLocationService

} // namespace Orvane::GeoLocation

/*
 * Looks up the device's country with one web request and keeps the outcome for later readers. The
 * routine waits for the reply, Accept checks it in stages, and the result lands in a Lookup held
 * by the World, which the two query functions read. Those queries give the earlier outcome until a
 * running lookup ends, so wait for the routine first.
 */
#include "services/geolocation/GeoLocationService.h"

#include "engine/assets/Json.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform/Http.h"

namespace Orvane::GeoLocation {

using namespace Vantor;
using namespace Vantor::Engine;

namespace {

/// The outcome of this run's lookups.
struct Lookup {
    std::optional<GeoData> geoData;
    bool isSuccess = false;
};

void Fail(std::string_view reason)
{
    Log::Error("Could not get geo data: {}", reason);
    // Only the flag changes, so the data of an earlier success stays readable.
    World::Use<Lookup>().isSuccess = false;
}

std::optional<GeoData> Parse(std::string_view body)
{
    try {
        return Json::Parse(body, "geo data").Get<GeoData>();
    } catch (const DataError&) {
        // Its message may quote the reply, and with it the address.
        return std::nullopt;
    }
}

void Accept(const Platform::HttpReply& reply)
{
    // A reply has to pass three checks: the request itself, the parsing, and the status inside the
    // body, which can report failure even when the request went through.
    if (!reply.Succeeded())
        return Fail(reply.error);
    const std::optional<GeoData> geoData = Parse(reply.body);
    if (!geoData)
        return Fail("the reply cannot be read");
    if (geoData->Status != GeoData::SuccessResult)
        return Fail("the service did not find the address");
    Log::Info("Country: {}", geoData->Country);
    // Data and flag are replaced together, so a set flag always comes with data.
    World::Use<Lookup>() = {geoData, true};
}

} // namespace

GeoData GeoData::FromJson(const Json& json)
{
    // A missing key gives an empty text instead of an error. A reply without a status is therefore
    // turned down later, when Accept compares it with "success".
    const auto text = [&json](std::string_view key) { return json.GetOr<std::string>(key, ""); };
    return {text("status"), text("country"), text("countryCode"), text("query")};
}

Routine GeoLocationService::GetGeoLocation()
{
    const std::string& host = Platform::Device().Build().geolocationHost;
    if (host.empty()) {
        World::Use<Lookup>().isSuccess = false;
        co_return;
    }
    const auto request = Platform::Http().Get("http://" + host + "/json");
    // Checks once a frame, leaving the game running while the request is out.
    while (!request->Reply())
        co_await NextFrame{};
    Accept(*request->Reply());
}

bool GeoLocationService::IsSuccess()
{
    return World::Use<Lookup>().isSuccess;
}

const std::optional<GeoData>& GeoLocationService::LastGeoData()
{
    return World::Use<Lookup>().geoData;
}

} // namespace Orvane::GeoLocation

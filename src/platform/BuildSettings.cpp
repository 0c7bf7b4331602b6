/*
 * Reads config/build.json into a BuildSettings. Load takes the texts itself and leaves each
 * platform's advert units to ReadUnitIds.
 */
#include "platform/BuildSettings.h"

#include "engine/assets/Json.h"

namespace Vantor::Platform {

using namespace Engine;

namespace {

AdvertUnitIds ReadUnitIds(const Json& json)
{
    AdvertUnitIds ids;
    // Walks the enum, so a format added there is read here too, under its own name.
    for (const AdvertFormat format : EnumValues<AdvertFormat>())
        json.Read(NameOf(format), ids[format]);
    return ids;
}

} // namespace

BuildSettings BuildSettings::Load()
{
    const Json json = Json::Load("config/build.json");
    // Designated initialisers must keep the order in which the struct declares its members.
    return {.displayName = json["displayName"].Get<std::string>(),
            .storePageUrl = json["storePageUrl"].Get<std::string>(),
            .privacyPageUrl = json["privacyPageUrl"].Get<std::string>(),
            .geolocationHost = json["geolocationHost"].Get<std::string>(),
            .advertSdkKey = json["advertSdkKey"].Get<std::string>(),
            .androidAdvertUnits = ReadUnitIds(json["androidAdvertUnits"]),
            .iphoneAdvertUnits = ReadUnitIds(json["iphoneAdvertUnits"])};
}

} // namespace Vantor::Platform

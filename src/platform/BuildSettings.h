#pragma once

#include "engine/core/Enums.h"
#include "platform/AdvertFormat.h"

#include <string>

namespace Vantor::Platform {

using AdvertUnitIds = Engine::EnumArray<AdvertFormat, std::string>;

/// What a publisher fills in for one release: assets/config/build.json. An empty address means there is none.
struct BuildSettings {
    static BuildSettings Load();

    std::string displayName;
    std::string storePageUrl;
    std::string privacyPageUrl;
    /// A host name, with a port if need be.
    std::string geolocationHost;
    std::string advertSdkKey;
    AdvertUnitIds androidAdvertUnits;
    AdvertUnitIds iphoneAdvertUnits;
};

} // namespace Vantor::Platform

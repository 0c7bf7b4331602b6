#pragma once

#include "platform/Services.h"

#include <memory>

namespace Vantor::Platform {

/// One implementation of each service. Whoever assembles the program may keep a share of any, to steer it.
struct ServiceSet {
    std::shared_ptr<PreferenceStore> preferences;
    std::shared_ptr<ClockService> clock;
    std::shared_ptr<DeviceService> device;
    std::shared_ptr<HttpService> http;
    std::shared_ptr<RemoteConfigService> remoteConfig;
    std::shared_ptr<AdvertService> adverts;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<SocialService> social;
    std::shared_ptr<AttributionService> attribution;
    std::shared_ptr<RegionService> region;
    std::shared_ptr<ReminderService> reminders;
};

/// Makes these the services of the current world. Call it first, so that they outlive all that uses them.
void Install(ServiceSet services);

} // namespace Vantor::Platform

#pragma once

/// The way to every device and vendor service. Include a service's own header to call it.
/// Whatever a service does in the background, its result arrives on the main thread, during a later step.
namespace Vantor::Platform {

class AdvertService;
class AnalyticsService;
class AttributionService;
class ClockService;
class DeviceService;
class HttpService;
class LifeCycleService;
class PreferenceStore;
class RegionService;
class ReminderService;
class RemoteConfigService;
class SocialService;

AdvertService& Adverts();
AnalyticsService& Analytics();
AttributionService& Attribution();
ClockService& Clock();
DeviceService& Device();
HttpService& Http();
LifeCycleService& LifeCycle();
PreferenceStore& Preferences();
RegionService& Region();
ReminderService& Reminders();
RemoteConfigService& RemoteConfig();
SocialService& Social();

/// The base of every service: owned through its interface, and never copied.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

} // namespace Vantor::Platform

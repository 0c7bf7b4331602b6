#pragma once

#include "platform/ServiceSet.h"
#include "platform/scripted/ScriptedAdverts.h"
#include "platform/scripted/ScriptedClock.h"
#include "platform/scripted/ScriptedDevice.h"
#include "platform/scripted/ScriptedNetwork.h"
#include "platform/scripted/ScriptedPreferences.h"
#include "platform/scripted/ScriptedReminders.h"
#include "platform/scripted/ScriptedReporting.h"

namespace Vantor::Platform {

/// A whole platform under a script's control. It must outlive the world it is installed in.
struct ScriptedServices {
    /// The set to install. It refers to these members and does not own them.
    ServiceSet Lend();

    ScriptedPreferences preferences;
    ScriptedClock clock;
    ScriptedDevice device;
    ScriptedHttp http;
    ScriptedRemoteConfig remoteConfig;
    ScriptedAdverts adverts;
    ScriptedAnalytics analytics;
    ScriptedSocial social;
    ScriptedAttribution attribution;
    ScriptedRegion region;
    ScriptedReminders reminders;
};

} // namespace Vantor::Platform

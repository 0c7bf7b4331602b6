/*
 * Chooses the folder for saved data and builds the set of desktop services around it. Most of the
 * services that store something get a path inside that one folder, and the three local reporting
 * services share one journal.
 */
#include "platform/desktop/DesktopServices.h"

#include "engine/core/Errors.h"
#include "platform/adverts/HouseAdverts.h"
#include "platform/desktop/BootClock.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/EventJournal.h"
#include "platform/desktop/FileReminders.h"
#include "platform/desktop/JsonRemoteConfig.h"
#include "platform/desktop/LocalReporting.h"
#include "platform/desktop/SqlitePreferences.h"
#include "platform/desktop/TimeZoneRegion.h"

#include <cstdlib>

namespace Vantor::Platform {

namespace fs = std::filesystem;

fs::path UserDataFolder(std::string_view name)
{
    // A relative path does not count: with XDG_DATA_HOME=data the search goes on to HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share" / name;
    // Reached when HOME is unset or empty as well.
    throw Engine::FatalError("there is nowhere to save: set HOME or XDG_DATA_HOME, or pass --save-dir");
}

ServiceSet MakeDesktopServices(const fs::path& saveFolder, std::string remoteSource, PlatformKind kind)
{
    // Making the journal only stores its path, so it can precede the preferences. The members of
    // the braced list below are evaluated in the order written, and BootClock may write its anchor
    // as soon as it is constructed, so it must stay behind the preferences.
    const auto journal = std::make_shared<EventJournal>(saveFolder / "events.jsonl");
    // The preferences come first: they make the folder and claim it.
    return {.preferences = std::make_shared<SqlitePreferences>(saveFolder),
            .clock = std::make_shared<BootClock>(saveFolder / "clock.anchor"),
            .device = std::make_shared<DesktopDevice>(kind),
            .http = std::make_shared<CurlHttp>(),
            .remoteConfig = std::make_shared<JsonRemoteConfig>(std::move(remoteSource), saveFolder),
            .adverts = std::make_shared<HouseAdverts>(),
            .analytics = std::make_shared<LocalAnalytics>(journal),
            .social = std::make_shared<LocalSocial>(journal),
            .attribution = std::make_shared<LocalAttribution>(journal, saveFolder / "attribution.consent"),
            .region = std::make_shared<TimeZoneRegion>(),
            .reminders = std::make_shared<FileReminders>(saveFolder / "reminders.json")};
}

} // namespace Vantor::Platform

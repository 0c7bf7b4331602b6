/*
 * Finds the name of the system's time zone and judges from it whether the device is in the EEA.
 * The name comes from TZ, else from the target of the /etc/localtime link, else from
 * /etc/timezone. If none of them gives a name, the answer is Unknown.
 */
#include "platform/desktop/TimeZoneRegion.h"

#include "platform/Later.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Vantor::Platform {

namespace {

/// The zones of the member states, with those of their outlying regions where the Union's law holds.
// clang-format off
constexpr std::array EeaZones{
    "Africa/Ceuta", "America/Cayenne", "America/Guadeloupe", "America/Marigot", "America/Martinique",
    "Asia/Famagusta", "Asia/Nicosia", "Atlantic/Azores", "Atlantic/Canary", "Atlantic/Madeira", "Atlantic/Reykjavik",
    "Europe/Amsterdam", "Europe/Athens", "Europe/Berlin", "Europe/Bratislava", "Europe/Brussels", "Europe/Bucharest",
    "Europe/Budapest", "Europe/Busingen", "Europe/Copenhagen", "Europe/Dublin", "Europe/Helsinki", "Europe/Lisbon",
    "Europe/Ljubljana", "Europe/Luxembourg", "Europe/Madrid", "Europe/Malta", "Europe/Mariehamn", "Europe/Nicosia",
    "Europe/Oslo", "Europe/Paris", "Europe/Prague", "Europe/Riga", "Europe/Rome", "Europe/Sofia", "Europe/Stockholm",
    "Europe/Tallinn", "Europe/Vaduz", "Europe/Vienna", "Europe/Vilnius", "Europe/Warsaw", "Europe/Zagreb",
    "Indian/Mayotte", "Indian/Reunion"};
// clang-format on

std::string SystemZone()
{
    // A TZ that points at /etc/localtime does not name the zone, so the link is followed below. An
    // empty TZ is returned as it is and ends as Unknown.
    if (const char* chosen = std::getenv("TZ"); chosen && !std::string_view(chosen).ends_with("/etc/localtime"))
        return chosen;

    std::error_code isNoLink;
    std::string zone = std::filesystem::read_symlink("/etc/localtime", isNoLink).string();
    if (isNoLink)
        std::ifstream("/etc/timezone") >> zone;
    return zone;
}

} // namespace

EeaStatus EeaStatusOfZone(std::string_view zone)
{
    // Comparing the end lets a path match as well as a name: "/usr/share/zoneinfo/Europe/Paris"
    // ends with "Europe/Paris".
    if (std::ranges::any_of(EeaZones, [zone](const char* name) { return zone.ends_with(name); }))
        return EeaStatus::InEea;
    // A slash alone is not enough: "Etc/GMT+1" has one but names no place, and
    // "/usr/share/zoneinfo/UTC" has them only from its path. "America/New_York" passes all three
    // tests and is NotInEea.
    const bool namesAPlace = zone.find('/') != zone.npos && zone.find("Etc/") == zone.npos && !zone.ends_with("UTC");
    return namesAPlace ? EeaStatus::NotInEea : EeaStatus::Unknown;
}

void TimeZoneRegion::CheckEea(Engine::Callback<EeaStatus> onAnswer)
{
    // The zone is looked up when the deferred call runs, not when the check is asked for.
    Later([onAnswer] { onAnswer(EeaStatusOfZone(SystemZone())); });
}

} // namespace Vantor::Platform

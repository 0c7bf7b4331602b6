/*
 * Turns reporting calls into journal entries, filed under "analytics", "social" or "attribution".
 * Analytics entries are dropped while collection is off; the other two channels have no such
 * switch. Consent for attribution lives both in a flag and in a file, and the constructor sets the
 * flag from the file.
 */
#include "platform/desktop/LocalReporting.h"

#include "engine/core/Log.h"
#include "platform/Clock.h"
#include "platform/Later.h"
#include "platform/desktop/EventJournal.h"
#include "platform/desktop/Files.h"

namespace Vantor::Platform {

using namespace Engine;

void LocalAnalytics::LogEvent(std::string_view name, EventParameters parameters)
{
    if (isCollecting)
        journal->Append("analytics", {{"event", name}, {"params", ToJson(parameters)}});
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value)
{
    if (isCollecting)
        journal->Append("analytics", {{"property", name}, {"value", value}});
}

void LocalAnalytics::SetCurrentScreen(std::string_view name, std::string_view screenClass)
{
    if (isCollecting)
        journal->Append("analytics", {{"screen", name}, {"class", screenClass}});
}

void LocalSocial::Initialise(Callback<> onFinished, Callback<bool> /*onGameShown*/)
{
    // The flag is set before onFinished runs, so the callback already finds the service
    // initialised.
    Later({this, [this, onFinished] {
               isInitialised = true;
               onFinished();
           }});
}

void LocalSocial::ActivateApp()
{
    journal->Append("social", {{"event", "activate_app"}});
}

void LocalSocial::LogAppEvent(std::string_view name, std::optional<float> valueToSum, EventParameters parameters)
{
    std::vector<Json::Member> details{{"event", name}, {"params", ToJson(parameters)}};
    // Without a value the key is left out altogether, which keeps "no value" distinct from a sum
    // of 0.
    if (valueToSum)
        details.emplace_back("valueToSum", double{*valueToSum});
    journal->Append("social", details);
}

LocalAttribution::LocalAttribution(std::shared_ptr<EventJournal> journal, std::filesystem::path file)
    : journal(std::move(journal)), consentFile(std::move(file))
{
    // With an error code the lookup does not throw; a file that cannot be examined counts as
    // consent not given.
    std::error_code ignored;
    isGranted = std::filesystem::exists(consentFile, ignored);
}

void LocalAttribution::GrantConsent()
{
    // Set before the file is written, so consent holds for this run even if the write fails. The
    // next start goes only by whether the file exists, not by the time written in it.
    isGranted = true;
    SendEvent("consent_granted");
    try {
        Files::Replace(consentFile, FormatLocalTime(Clock().DeviceNow()) + '\n');
    } catch (const std::runtime_error& failure) {
        Log::Warning("Consent could not be noted: {}", failure.what());
    }
}

void LocalAttribution::SendEvent(std::string_view name)
{
    journal->Append("attribution", {{"event", name}});
}

} // namespace Vantor::Platform

/*
 * Decides whether the consent dialog is due, from the attribution service's own state, the saved
 * answer and the player's region. The check runs at start and again when the region lookup
 * replies, and it announces a positive result through both a flag and an event.
 */
#include "services/consent/AttributionConsentHandler.h"

#include "framework/events/EventManager.h"
#include "platform/Attribution.h"
#include "platform/Preferences.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

using Platform::EeaStatus;

void AttributionConsentHandler::OnStart()
{
    CheckAttributionConsent();
    // A saved agreement makes the region lookup needless.
    if (!IsConsentGranted())
        Platform::Region().CheckEea({this, &AttributionConsentHandler::CheckEEARegionCallback});
}

void AttributionConsentHandler::CheckEEARegionCallback(EeaStatus status)
{
    eeaRegionStatus = status;
    isRegionCheckDone = true;
    Log::Info("CheckEEARegionCallback = {0}", NameOf(status));
    Saved::SetFlag(PlayerPrefParameter::IS_IN_EEA_REGION, status == EeaStatus::InEea);
    CheckAttributionConsent();
}

void AttributionConsentHandler::CheckAttributionConsent()
{
    const bool isRequired = Platform::Attribution().IsConsentRequired();
    const bool isGranted = Platform::Attribution().IsConsentGranted();
    Log::Info("Consent is required = {}", isRequired);
    Log::Info("Consent is granted = {}", isGranted);

    ShouldShowConsent = false;
    if (isGranted) {
        Log::Info("---Consent is granted---");
        return;
    }
    // Without a requirement the region decides, and it is not known yet; CheckEEARegionCallback
    // runs this check again.
    if (!isRequired && !isRegionCheckDone)
        return;

    // Where consent is required, the saved answer decides: none saved means ask. Otherwise a
    // player in the EEA is asked and one outside is not.
    ShouldShowConsent = isRequired ? !IsConsentGranted() : eeaRegionStatus == EeaStatus::InEea;
    Log::Info("ShouldShowConsent = {}", ShouldShowConsent);
    // The flag is set before the event, because a listening dialog clears it as it opens.
    if (ShouldShowConsent)
        EventManager::Instance().Raise(ConsentShowEvent{});
}

void AttributionConsentHandler::GrantConsent()
{
    Saved::SetFlag(PlayerPrefParameter::CONSENT_GRANTED, true);
    Platform::Attribution().GrantConsent();
    Platform::Preferences().Flush();
}

bool AttributionConsentHandler::IsConsentGranted()
{
    return Saved::Flag(PlayerPrefParameter::CONSENT_GRANTED);
}

} // namespace Pellmark

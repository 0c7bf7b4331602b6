/*
 * Shows the consent dialog when the handler says it is due and passes an acceptance back to it.
 * The request can reach the panel in two ways, by a flag left before it started or by a later
 * event, and both end in OnShowConsent.
 */
#include "services/consent/ConsentUIPanel.h"

#include "framework/events/EventManager.h"
#include "services/consent/AttributionConsentHandler.h"
#include "services/consent/PrivacyPolicy.h"
#include "services/tracking/TrackingManager.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

ConsentUIPanel::ConsentUIPanel(Entity& entity) : BaseUI(entity)
{
    OnClick("OnAcceptClick", this, &ConsentUIPanel::OnAcceptClick);
    OnClick("OnPrivacyClicked", this, &ConsentUIPanel::OnPrivacyClicked);
    OnClick("CloseUIElement", this, &ConsentUIPanel::CloseUIElement);
}

void ConsentUIPanel::OnStart()
{
    // Without a handler no request can come, so the panel stays idle.
    if (!AttributionConsentHandler::Instance)
        return;
    // Catches a request raised before this panel was listening.
    if (AttributionConsentHandler::Instance->ShouldShowConsent)
        OnShowConsent();
    EventManager::Instance().AddListener<ConsentShowEvent>(this, &ConsentUIPanel::OnShowConsent);
}

void ConsentUIPanel::OnShowConsent()
{
    // Marks the request as taken, so that it is not found again by a panel that starts later.
    AttributionConsentHandler::Instance->ShouldShowConsent = false;
    Ui().ShowNowOrNext(*this);
}

void ConsentUIPanel::OnInAnimationStart()
{
    TrackingManager::TrackEvent(TrackingEvent::CONSENT_DIALOG_SHOW);
}

void ConsentUIPanel::OnOutAnimationFinish()
{
    // The pop-ups that waited for the answer follow it.
    if (Ui().HasQueuedPopups())
        Ui().GetQueue();
}

void ConsentUIPanel::OnAcceptClick()
{
    AttributionConsentHandler::GrantConsent();
    Hide();
    TrackingManager::TrackEvent(TrackingEvent::CONSENT_AGREE);
    Log::Info("---Consent accepted ---");
}

void ConsentUIPanel::OnPrivacyClicked()
{
    OpenPrivacyPolicy();
}

} // namespace Pellmark

#include "services/ads/AdsPanelUI.h"

#include "framework/events/EventManager.h"
#include "services/ads/AdManager.h"

#include <cmath>

namespace Vantor::Ads {

AdsPanelUI::AdsPanelUI(Entity& entity) : View(entity)
{
    bar.SetActive(false);
    OnClick("Dismiss", [this] { bar.SetActive(false); });
    EventManager::Instance().AddListener<AdsWaitingEvent>(this, &AdsPanelUI::OnWaiting);
    EventManager::Instance().AddListener<AdsCloseEvent>(this, &AdsPanelUI::OnAdsClosed);
}

void AdsPanelUI::OnUpdate(float dt)
{
    progressTrans.SetRotation(std::fmod(progressTrans.Rotation() - SpeedRoate * dt, 360.0f));
}

void AdsPanelUI::OnWaiting()
{
    // A reward given without an advert has ended the request already.
    bar.SetActive(AdManager::Instance->IsShowingAds());
}

void AdsPanelUI::OnAdsClosed()
{
    // The closed advert's callback may have asked for the next.
    if (!AdManager::Instance->IsShowingAds())
        bar.SetActive(false);
}

} // namespace Vantor::Ads

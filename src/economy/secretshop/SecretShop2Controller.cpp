/*
 * Opens or resumes secret shop 2 and passes its cycle's signals on as global events. Both ways in
 * need the remote switch and end with the countdown running.
 */
#include "economy/secretshop/SecretShop2Controller.h"

#include "economy/secretshop/SecretShopEvents.h"
#include "engine/core/Log.h"
#include "services/ads/AdsEvents.h"
#include "services/tracking/TrackingManager.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PlayerProfile.h"

namespace Pellmark {

namespace {

void TrackAvailable()
{
    TrackingManager::TrackEvent(TrackingEvent::SECRET_SHOP2, {{TrackingParameter::Avaiable, "avaiable"}});
}

} // namespace

SecretShop2Controller::SecretShop2Controller(GameController& gameController, GameManager& gameManager)
    : BaseModuleController(gameController, gameManager), cycle(*Profile().sercretShop2Profile, Variant)
{
    cycle.started.Add([] { EventManager::Instance().Raise(SecretShop2StartEvent{}); });
    // The value goes out as it comes, so listeners can receive -1 after a cycle that was ended
    // early.
    cycle.ticked.Add(
        [](int left) { EventManager::Instance().Raise(SecretShop2UpdateTimeEvent{.TimeDuration = left}); });
    cycle.renewed.Add([] { EventManager::Instance().Raise(SecrestShop2FinishTimeEvent{}); });

    EventManager::Instance().AddListener<AdsStartEvent>(this, &SecretShop2Controller::OnAdsStart);
    EventManager::Instance().AddListener<AdsCloseEvent>(this, &SecretShop2Controller::OnAdsClose);
}

bool SecretShop2Controller::StartSecretShop()
{
    // The switch is tested first, so a shop that is switched off doesn't use up its one opening in
    // the profile.
    if (!Remote().IsSecretShopView || !cycle.profile.StartSecretShop())
        return false;
    cycle.StartCountDown();
    TrackAvailable();
    return true;
}

bool SecretShop2Controller::CheckSecretShopOpenApp()
{
    if (!Remote().IsSecretShopView)
        return false;
    if (!cycle.profile.SecretShopRunning) {
        Log::Info("<color=cyan>=>Not secret shop event!</color>");
        return false;
    }
    // Tracks only when a new cycle began; one still under way goes on untracked, and the method
    // returns true either way.
    if (cycle.Resume())
        TrackAvailable();
    return true;
}

} // namespace Pellmark

/*
 * Drives the offers of a cycling shop. Ticks copy the time left to the profile, and the end of the
 * countdown draws new offers and restarts it a frame later. Taking the last offer ends the cycle
 * early through the purchase event.
 */
#include "economy/secretshop/SecretShopCycle.h"

#include "economy/secretshop/SecretShopEvents.h"
#include "shell/core/GameManager.h"
#include "shell/data/RemoteValues.h"

namespace Pellmark {

SecretShopCycle::SecretShopCycle(CyclingShopProfile& profile, int variant) : profile(profile), variant(variant)
{
    countDown.TimeUpdateCallback.Add(this, &SecretShopCycle::OnTick);
    countDown.TerminateCallback.Add(this, &SecretShopCycle::OnFinished);
    EventManager::Instance().AddListener<BuySecretItemEvent>(this, &SecretShopCycle::OnItemBought);
}

void SecretShopCycle::StartCountDown()
{
    isOpen = true;
    countDown.SetInfo(profile.RemainTimeInSecs, 0);
    Manager().processManager.LaunchProcess(countDown);
    started();
}

bool SecretShopCycle::Resume()
{
    const bool hasRunOut = !profile.IsRunning();
    if (hasRunOut)
        Renew();
    StartCountDown();
    return hasRunOut;
}

void SecretShopCycle::Take(const Order& order)
{
    // An order from cycle 3 that completes in cycle 4 marks nothing, as its slot now holds another
    // offer, but its reward is still owed.
    if (order.cycle == cycleNumber) {
        profile.Offer(order.slot).IsBought = true;
        EventManager::Instance().Raise(BuySecretItemEvent{.Index = static_cast<int>(order.slot)});
    }
    taken.OweMore(order.reward);
}

void SecretShopCycle::OnItemBought()
{
    // The purchase event doesn't say which shop raised it, so the variant is compared before this
    // cycle is ended.
    if (isOpen && Remote().SecretType == variant && profile.IsSoldOut())
        EndEarly();
}

void SecretShopCycle::OnTick(int secondsLeft)
{
    // A cycle that was ended early ticks once more, to -1.
    profile.RemainTimeInSecs = std::max(0, secondsLeft);
    ticked(secondsLeft);
}

void SecretShopCycle::OnFinished()
{
    Renew();
    Manager().After(0, {this, &SecretShopCycle::StartCountDown});
    renewed();
}

void SecretShopCycle::Renew()
{
    ++cycleNumber;
    profile.DrawOffers();
    profile.SetTimeDuration();
}

} // namespace Pellmark

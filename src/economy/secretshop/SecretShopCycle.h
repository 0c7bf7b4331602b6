#pragma once

#include "economy/secretshop/SecretShopProfiles.h"
#include "framework/process/CountDownProcess.h"

namespace Pellmark {

/// The rules that secret shops 2 and 3 share: three offers stand until their time is up or all are taken, and then
/// three new ones do, for good.
class SecretShopCycle : public Tracked {
public:
    /// An offer as it stood when the player asked for its video, during which the cycle may end.
    struct Order {
        std::size_t slot = 0;
        int cycle = 0;
        Reward reward;
    };

    /// `variant` is the remote value that chooses this shop.
    SecretShopCycle(CyclingShopProfile& profile, int variant);

    /// Counts down from the profile's time.
    void StartCountDown();
    /// Takes up a saved shop. True when its cycle had run out, so that a new one began.
    bool Resume();
    /// It has been started or resumed in this run.
    bool IsOpen() const { return isOpen; }
    /// The cycle ends at its next tick.
    void EndEarly() { countDown.Current = 0; }
    /// Has an effect on iPhone only.
    void Pause(bool isPaused) { countDown.Pause(isPaused); }

    Order OrderOf(std::size_t slot) const { return {slot, cycleNumber, profile.RewardOf(slot)}; }
    /// Marks the offer as taken, and owes its reward until GrantTaken.
    void Take(const Order& order);
    void GrantTaken() { taken.Grant(); }

    CyclingShopProfile& profile;

    Signal<> started;
    /// With the seconds left.
    Signal<int> ticked;
    Signal<> renewed;

private:
    void OnTick(int secondsLeft);
    void OnFinished();
    void OnItemBought();
    void Renew();

    const int variant;
    CountDownProcessPause countDown;
    PendingReward taken;
    int cycleNumber = 0;
    bool isOpen = false;
};

} // namespace Pellmark

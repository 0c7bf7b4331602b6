#include "progression/upgrade/FreeUpgradeTroopController.h"

#include "engine/core/Random.h"
#include "progression/recruit/DataRandomizeProfile.h"
#include "progression/upgrade/FreeUpgradeTroopProfile.h"
#include "shell/core/GameController.h"
#include "shell/core/GameManager.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/Saved.h"

#include <algorithm>

namespace Pellmark {

namespace {

DataRandomizeProfile& Draws()
{
    return *Profile().RandomProfile;
}

/// A weighted draw that still gives a kind when every weight is 0.
SoldierType Draw(const WeightedRandomizer<SoldierType>& randomizer)
{
    const SoldierType drawn = randomizer.GetRandom();
    if (drawn != SoldierType::None || randomizer.ElementList().empty())
        return drawn;
    return Random::Rules().Pick(randomizer.ElementList()).Value;
}

/// A wave or a duration from the remote values, in the range that the save keeps, so that adding a wave count to it
/// cannot overflow either.
int SavableCount(int remote)
{
    return std::clamp(remote, 0, Saved::MaxCount);
}

} // namespace

FreeUpgradeTroopController::FreeUpgradeTroopController(GameController& gameController, GameManager& gameManager)
    : BaseModuleController(gameController, gameManager), profile(*gameManager.playerProfile->freeUpgradeTroopProfile),
      isView(Remote().isFreeUpgradeView), showStartWave(SavableCount(Remote().freeUpgradeStartWave)),
      showWaveInterval(SavableCount(Remote().freeUpgradeInterval)), duration(SavableCount(Remote().freeUpgradeDuration))
{
    if (Profile().WaveCount < showStartWave)
        profile.NextventShowWave = showStartWave;
    if (!isView) {
        // An offer saved while the feature was on would otherwise stay shown as running for good.
        profile.ShowEventTimeRemaining = 0;
        return;
    }
    timeCountDown.TimeUpdateCallback.Add(this, &FreeUpgradeTroopController::OnTick);
    timeCountDown.TerminateCallback.Add(this, &FreeUpgradeTroopController::OnTermiated);
    if (profile.IsShowUpgradeArmyEvent())
        LaunchCountDown(profile.ShowEventTimeRemaining);
}

bool FreeUpgradeTroopController::CheckStartUpgradeEvent()
{
    if (!isView || IsEventShowing() || Profile().CheckAllSoldierMaxLevel() ||
        Profile().WaveCount < profile.NextventShowWave || !CanUpgrade())
        return false;
    LaunchCountDown(duration);
    return true;
}

bool FreeUpgradeTroopController::IsEventShowing() const
{
    return profile.IsShowUpgradeArmyEvent();
}

bool FreeUpgradeTroopController::CheckShowPopup()
{
    return std::exchange(profile.IsPopupShown, false);
}

bool FreeUpgradeTroopController::CanUpgrade()
{
    if (Remote().freeUpgradeType == FreeUpgradeType::FreeUpgrade2)
        return GetRandomFreeUpgradeSoldierRandomizerCount() > 0;
    return Draws().CanRandomUpgrade();
}

std::optional<FreeUpgradeTicket> FreeUpgradeTroopController::TicketForVideo() const
{
    if (!IsEventShowing())
        return std::nullopt;
    return FreeUpgradeTicket{offersStarted};
}

std::optional<FreeUpgradeTicket> FreeUpgradeTroopController::TicketForPopup() const
{
    // Equal too before any offer has started in this run.
    if (offerPaid == offersStarted)
        return std::nullopt;
    return FreeUpgradeTicket{offersStarted};
}

bool FreeUpgradeTroopController::UpgradeSoldier(FreeUpgradeTicket ticket)
{
    if (!Draws().CanRandomUpgrade() || !PayOffer(ticket))
        return false;
    return Profile().CheckUpgradeRandomSoldier(true);
}

bool FreeUpgradeTroopController::UpgradeCard(FreeUpgradeTicket ticket, SoldierType type)
{
    if (type == SoldierType::None || Profile().IsSoldierMaxLevel(type) || !PayOffer(ticket))
        return false;
    Profile().AddUpgrade(type, UpgradeSource::Free);
    return true;
}

void FreeUpgradeTroopController::RandomSoliderFreeUpgrade2()
{
    Draws().InitFreeUpgradeSoldierRandomizer();
    const WeightedRandomizer<SoldierType>& kinds = Draws().FreeUpgrade2Randomizer;
    if (kinds.ElementList().empty())
        return;
    profile.soliderSlot1 = Draw(kinds);
    if (kinds.ElementList().size() == 1) {
        profile.soliderSlot2 = profile.soliderSlot1;
        return;
    }
    // The second card is drawn from the others, so that the draw always ends.
    WeightedRandomizer<SoldierType> others;
    for (const WeightedChance<SoldierType>& kind : kinds.ElementList()) {
        if (kind.Value != profile.soliderSlot1)
            others.AddOrUpdateValue(kind.Value, kind.Weight);
    }
    profile.soliderSlot2 = Draw(others);
}

void FreeUpgradeTroopController::CheckInitSoliderType()
{
    const auto isSpent = [](SoldierType type) {
        return type == SoldierType::None || Profile().IsSoldierMaxLevel(type);
    };
    if (isSpent(profile.soliderSlot1) || isSpent(profile.soliderSlot2))
        RandomSoliderFreeUpgrade2();
}

int FreeUpgradeTroopController::GetRandomFreeUpgradeSoldierRandomizerCount() const
{
    Draws().InitFreeUpgradeSoldierRandomizer();
    return static_cast<int>(Draws().FreeUpgrade2Randomizer.ElementList().size());
}

void FreeUpgradeTroopController::LaunchCountDown(int seconds)
{
    ++offersStarted;
    timeCountDown.SetInfo(seconds, 0);
    gameManager.processManager.LaunchProcess(timeCountDown);
}

void FreeUpgradeTroopController::OnTick(int seconds)
{
    // An offer that was ended still has one tick before its end comes.
    if (timeCountDown.IsRunning())
        profile.ShowEventTimeRemaining = seconds;
}

void FreeUpgradeTroopController::OnTermiated()
{
    profile.ShowEventTimeRemaining = 0;
    profile.NextventShowWave = Profile().WaveCount + showWaveInterval;
}

FreeUpgradeTroopController& FreeUpgrade()
{
    return *Controller().FreeUpgradeTrooopController;
}

void FreeUpgradeTroopController::EndOffer()
{
    OnTermiated();
    timeCountDown.Terminate();
}

bool FreeUpgradeTroopController::PayOffer(FreeUpgradeTicket ticket)
{
    if (ticket.offer != offersStarted || offerPaid == offersStarted)
        return false;
    offerPaid = ticket.offer;
    // Ended before the grant, so that the save that the grant makes has the offer over. One whose time ran out during
    // its video has ended already.
    if (IsEventShowing())
        EndOffer();
    return true;
}

} // namespace Pellmark

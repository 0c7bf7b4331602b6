/*
 * Unlocks army-wide talents by wave count and runs the rolls that raise them. A roll begins with
 * gold or a video, which draws a talent and records it as owed, and FinishRoll grants it later.
 * Prices, unlocks and the remaining wait are written straight into the profile through a
 * reference. The Begin methods check nothing, so CanRoll, and CanAffordRoll or IsVideoAvailable,
 * must be asked beforehand.
 */
#include "progression/talents/TalentController.h"

#include "engine/core/Log.h"
#include "framework/utils/Saturating.h"
#include "progression/talents/TalentData.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "shell/data/SoliderUnlockData.h"
#include "shell/profile/PlayerProfile.h"

namespace Pellmark {

TalentController::TalentController(GameController& gameController, GameManager& gameManager)
    : BaseModuleController(gameController, gameManager), talentProfile(*Profile().talentProfile)
{
    videoCooldown.TimeUpdateCallback.Add(this, &TalentController::OnCooldownTick);
    // A wait left over in the profile resumes with the seconds it had.
    if (!IsVideoAvailable())
        StartVideoCooldown(talentProfile.VideoCountDownTime);
}

bool TalentController::CheckUnlockTalent()
{
    // An already open screen also gives false, which is why true comes only once.
    if (talentProfile.IsUnlockTalent || Profile().WaveCount < Config().LevelUnlockTalent)
        return false;
    talentProfile.IsUnlockTalent = true;
    return true;
}

void TalentController::CheckUnlockTalentItem()
{
    if (!talentProfile.IsUnlockTalent)
        return;
    for (const TalentConfig& config : gameManager.talentInfoData->TalentConfigs) {
        // Skipping unlocked talents lets this run repeatedly without unlocking one twice.
        if (Profile().WaveCount >= config.LevelUnlock && !talentProfile.IsUnlocked(config.talentType))
            talentProfile.Unlock(config.talentType);
    }
}

bool TalentController::CheckUnlockTalentItem(int index) const
{
    return Profile().WaveCount >= gameManager.soliderUnlockData->levelUnlockList.at(index);
}

int TalentController::GetTalentBoostPercent(SoldierType soldierType, TalentIndex talentIndex) const
{
    return talentProfile.TalentBoostDict[soldierType][talentIndex];
}

bool TalentController::CanAffordRoll() const
{
    return Profile().Gold() >= talentProfile.PriceUpgradeCurrent;
}

void TalentController::BeginGoldRoll()
{
    // Spending comes first, because the next line replaces the price with that of the following
    // roll.
    Profile().SpendGold(talentProfile.PriceUpgradeCurrent);
    UpgradeGoldPrice();
    DrawTalent();
}

void TalentController::BeginVideoRoll()
{
    StartVideoCooldown(Config().talentVideoDurationInSecs);
    DrawTalent();
}

TalentType TalentController::FinishRoll()
{
    // Needs a roll in progress, since value() throws when no level is owed. The talent is copied
    // out before Grant settles the debt.
    const TalentType drawn = roll.Owed().talents.levelUp.value();
    Log::Info("<color=cyan>=>{}</color>", NameOf(drawn));
    roll.Grant();
    return drawn;
}

void TalentController::EndVideoCooldown()
{
    videoCooldown.Cancel();
    // Reports the end at once, storing a wait of 0 and telling the listeners.
    OnCooldownTick(0);
}

std::uint64_t TalentController::UpgradeGoldPrice()
{
    const auto rollsTaken = static_cast<float>(talentProfile.UpgradeCount++);
    std::uint64_t& price = talentProfile.PriceUpgradeCurrent;
    // The price is worked out afresh from the default, not from the last price. With a default of
    // 100 and a factor of 2, a first roll at price 0 sets 100, and the next ones 200 and 400.
    const float growth = price == 0 ? 1 : std::pow(Config().XGoldUpgradeTalent, rollsTaken);
    price = SaturatingCast<std::uint64_t>(growth * static_cast<float>(Config().talentUpgradeGoldDefault));
    return price;
}

void TalentController::DrawTalent()
{
    // The list must not be empty; CanRoll rules that out.
    roll.Owe({.talents = {.levelUp = gameManager.talentInfoData->RandomTalent(talentProfile.TalentUnlockList)}});
}

void TalentController::StartVideoCooldown(int seconds)
{
    videoCooldown.SetInfo(seconds, 0);
    gameManager.processManager.LaunchProcess(videoCooldown);
}

void TalentController::OnCooldownTick(int secondsLeft)
{
    // A cancelled countdown may still tick once.
    talentProfile.VideoCountDownTime = videoCooldown.State == ProcessState::CANCELLED ? 0 : secondsLeft;
    videoCooldownChanged();
}

} // namespace Pellmark

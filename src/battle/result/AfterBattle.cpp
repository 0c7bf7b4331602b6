/*
 * Carries a battle's outcome into the rest of the game, in two stages. RecordResult feeds the win
 * and loss counters and sends the tracking events; RunPostBattleChecks moves the campaign on,
 * closes the battle and lets shops, chests and other features check whether they are due. Both the
 * profile's place in the campaign and the controller's State change in the second stage, so
 * EndsLevel and WaveWon describe the finished battle only when they are asked before that.
 */
#include "battle/result/AfterBattle.h"

#include "battle/controller/BattleController.h"
#include "battle/hud/WaveBar.h"
#include "battle/pvp/PvpController.h"
#include "battle/pvp/PvpIcon.h"
#include "battle/superboss/SuperBossController.h"
#include "economy/battlechest/BattleChest.h"
#include "economy/battlechest/BattleChestController.h"
#include "economy/battlechest/BattleChestProfile.h"
#include "economy/daily/DailyRewardController.h"
#include "economy/flychest/FlyChestController.h"
#include "economy/secretshop/SecretShop2.h"
#include "economy/secretshop/SecretShop2Controller.h"
#include "economy/specialoffer/SpecialOfferController.h"
#include "economy/specialoffer/SpecialOfferProfile.h"
#include "engine/core/Log.h"
#include "progression/summon/CheckWaveProfile.h"
#include "progression/talents/Talent2Controller.h"
#include "progression/talents/TalentPanel.h"
#include "progression/upgrade/VideoUpgradeReplaceController.h"
#include "services/rate/RatePanel.h"
#include "services/tracking/TrackingManager.h"
#include "shell/core/GameController.h"
#include "shell/core/GameManager.h"
#include "shell/data/RemoteValues.h"
#include "shell/home/MainLeftUIPanel.h"
#include "shell/home/MainUIPanel.h"
#include "shell/profile/PendingRewards.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark::AfterBattle {

namespace {

void RecordWin(BattleType battleType)
{
    Profile().specialOfferProfile->ResetLoseWaveCount();

    PvpController& pvp = *Controller().PvpTotalController;
    // If the first check fails and PvP is already open, the icon stays as it is.
    if (pvp.CheckUnlockPvP(0))
        Ui().MainLeftPanel->pvpIcon.SetInfo();
    else if (!pvp.CheckUnlockPvpPref())
        Ui().MainLeftPanel->pvpIcon.SetInfoShowIcon();

    Profile().BattleChestTotal->AddWinBattle(1);

    Profile().checkWaveProfile->AddCountWin();

    Controller().flyChestController->ResetLoseCount();

    if (battleType == BattleType::Pvp)
        pvp.SetWinPlayer();
}

void RecordLoss(BattleType battleType)
{
    Profile().checkWaveProfile->AddCountLose();

    Controller().flyChestController->AddLoseCount();

    // Any win resets this count, but only losses outside PvP add to it: a super-boss loss counts,
    // a PvP loss does not.
    if (battleType != BattleType::Pvp)
        Profile().specialOfferProfile->AddLoseWaveCount(1);
}

void TrackResult(BattleType battleType, bool isWin)
{
    const Parameter result{TrackingParameter::Result, isWin ? TrackingValue::Win : TrackingValue::Lose};
    if (battleType == BattleType::Normal) {
        TrackingManager::TrackEvent(TrackingEvent::Finish_Level,
                                    {result, {TrackingParameter::Wave, std::to_string(Profile().WaveCount)}});
        return;
    }
    // PvP and super-boss battles send two events, their own and a Finish_Level without a wave;
    // normal battles have returned above after one event that names the wave.
    const bool isPvp = battleType == BattleType::Pvp;
    TrackingManager::TrackEvent(isPvp ? TrackingEvent::FINISH_PVP : TrackingEvent::FINISH_SUPER_BOSS, {result});
    TrackingManager::TrackEvent(TrackingEvent::Finish_Level, {result});
}

void CheckArmyOffers()
{
    Ui().CheckShowUpgradeSolierAndTradeSolider();
    Ui().CheckShowSummonSpecial();
}

void CheckSecretShop()
{
    if (Remote().SecretType != SecretShop2Controller::Variant)
        return;
    Log::Info("<color=cyan>=>SecretType.Two</color>");
    if (Controller().secretShop2Controller->StartSecretShop())
        Ui().MainLeftPanel->secretShop2.SetInfo();
}

void CheckBattleChest()
{
    if (!Remote().IsBattleChestView)
        return;
    if (!Chest().CheckStartBattleChest()) {
        Log::Info("<color=cyan>=>Not Start Battle Chest</color>");
        return;
    }
    Log::Info("<color=cyan>=>Start Battle Chest</color>");
    Ui().MainLeftPanel->battleChest.SetInfo();
}

void GoToNextLevel()
{
    // The profile moves first, so that the level data, the map and the wave bar are refreshed for
    // the new level. Unlike GoToNextWave, this does not check the army offers.
    Profile().PassWave(WaveStep::NextLevel);
    Manager().GetDataLevelCurrent();
    Controller().CheckLoadLevelMap();
    Ui().mainUIPanel->waveBar.SetNextLevel();
}

void GoToNextWave()
{
    Controller().NextWave();
    CheckArmyOffers();
    Ui().mainUIPanel->waveBar.SetNextWave();
}

} // namespace

void RecordResult(BattleType battleType, bool isWin)
{
    if (isWin)
        RecordWin(battleType);
    else
        RecordLoss(battleType);
    TrackResult(battleType, isWin);
}

bool EndsLevel(bool isWin)
{
    // Holds only until CloseBattle sets State to PreBattle; asked after that, even a win that
    // finished the level gives false.
    return isWin && Controller().State == GameState::Finished;
}

std::optional<WonWave> WaveWon(BattleType battleType, bool isWin)
{
    if (battleType != BattleType::Normal || !isWin)
        return std::nullopt;
    // Has to be read before RunPostBattleChecks moves the campaign. A win at GameLevel 2 and
    // WaveIndex 4, with State not Finished, gives level 2, wave 4 and endsLevel false.
    return WonWave{.level = Profile().GameLevel, .wave = Profile().WaveIndex, .endsLevel = EndsLevel(isWin)};
}

void RunPostBattleChecks(bool isWin)
{
    // Asked before the campaign moves, since it is about the wave just won.
    if (isWin && Profile().CheckEndWaveInLevel())
        Ui().ratePanel->SetInfo();

    if (EndsLevel(isWin))
        GoToNextLevel();
    else if (isWin)
        GoToNextWave();
    else
        CheckArmyOffers();

    CheckSpecialOffer(isWin);

    // Must come after the EndsLevel test above, because it overwrites the State which that test
    // reads.
    CloseBattle();

    CheckSecretShop();

    Controller().dailyRewardController->CheckShowDaily();

    CheckBattleChest();

    // CheckUnlockTalent runs only with the talent view switched on, while CheckUnlockTalentItem
    // below runs either way.
    if (Remote().IsTalentView && Talents().CheckUnlockTalent())
        Ui().talentPanel->SetVideoButAvaiable();

    Controller().videoUpgradeReplaceController->CheckUnlock();

    Controller().flyChestController->CheckUnlock();

    Talents().CheckUnlockTalentItem();

    Controller().superBossController->CheckShowSuperBoss();
}

void CheckSpecialOffer(bool isWin)
{
    Controller().SpecialOffectController->CheckStartSpecialOffer(isWin);
}

void CloseBattle()
{
    Battle().RemoveRemainSoldierOnMap();
    Controller().State = GameState::PreBattle;
}

} // namespace Pellmark::AfterBattle

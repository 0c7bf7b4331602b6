/*
 * Changes the profile, the clock, talents and PvP directly, one plain function per cheat. None
 * takes an argument or returns a result, which lets HackCanvas keep them all in one table of
 * function pointers. The talent and PvP cheats go through three small helpers, so that each
 * function only names its type. Their effects land in the shared profile and controllers.
 */
#include "shell/devtools/GameControllerCheats.h"

#include "battle/controller/BattleController.h"
#include "battle/pvp/PvpController.h"
#include "battle/superboss/SuperBossController.h"
#include "economy/daily/DailyRewardProfile.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "progression/talents/Talent2Controller.h"
#include "shell/core/GameController.h"
#include "shell/profile/PlayerProfile.h"

namespace Pellmark::GameControllerCheats {

namespace {

constexpr int RichGold = 100000;
constexpr int SomeGold = 500;
constexpr float FastTime = 10;
/// Past the tutorials of the first waves and the daily reward's.
constexpr int WaveCountAfterTutorial = 6;

void AddTalentLevel(TalentType type)
{
    Controller().TalentTotalController->AddLevel(type);
}

// The same type picks both the kind of battle and the army that is fought.
void FightPvp(PlayerType type)
{
    Battle().StartPvpBattle(type, Controller().PvpTotalController->ArmyOf(type));
}

// Starts no battle: it names the opponent on the controller, then calls for the win. SetWinPlayer
// takes no argument, so the type has to be set first.
void WinPvp(PlayerType type)
{
    PvpController& pvp = *Controller().PvpTotalController;
    pvp.playerType = type;
    pvp.SetWinPlayer();
}

} // namespace

void AddGold()
{
    Profile().AddGold(RichGold);
}

void AddGold10()
{
    Profile().AddGold(SomeGold);
}

void ResetGold()
{
    // Read as a 32-bit number, a balance past two billion would have been added to, not emptied.
    Profile().SpendGold(Profile().Gold());
}

// The scale stays until something writes it again, such as TimeNormal or the speed buttons of
// HackCanvas.
void CheatTime()
{
    World::Time().scale = FastTime;
}

void TimeNormal()
{
    World::Time().scale = 1;
}

void FinishTut()
{
    PlayerProfile& profile = Profile();
    // Sets the count rather than raising it: a profile with 20 waves goes back to 6.
    profile.WaveCount = WaveCountAfterTutorial;
    profile.dailyRewardProfile->IsFinishTut = true;
    profile.dailyRewardProfile->SaveTimeDayReward();
    Log::Info("<color=cyan>=>Finish tutorial</color>");
}

// Moves the counter only; GameLevel and WaveIndex stay as they are.
void CheatWave()
{
    ++Profile().WaveCount;
}

void CheateAttack()
{
    AddTalentLevel(TalentType::Attack);
}

void CheateAttackArmy()
{
    AddTalentLevel(TalentType::AttackArmy);
}

void CheateDogAtk()
{
    AddTalentLevel(TalentType::AttackBeast);
}

void CheateAttackMagic()
{
    AddTalentLevel(TalentType::AttackMagic);
}

void CheateHpCastle()
{
    AddTalentLevel(TalentType::IncreaseHPCastle);
}

void CheateAttackDragon()
{
    AddTalentLevel(TalentType::AttackDragon);
}

void IncreaseGold()
{
    AddTalentLevel(TalentType::IncreaseGold);
}

void GoldReduction()
{
    AddTalentLevel(TalentType::GoldReduction);
}

void Lucky()
{
    AddTalentLevel(TalentType::Lucky);
}

void PvpStrongerEnemy()
{
    FightPvp(PlayerType::Stronger);
}

void PvpEqualEnemy()
{
    FightPvp(PlayerType::Equal);
}

void PvpWeakerEnemy()
{
    FightPvp(PlayerType::Weaker);
}

void ResetPvpEnemy()
{
    Controller().PvpTotalController->ResetPvpEnemy();
}

void WinPlayerStronger()
{
    WinPvp(PlayerType::Stronger);
}

void WinPlayerEqual()
{
    WinPvp(PlayerType::Equal);
}

void WinPlayerWaker()
{
    WinPvp(PlayerType::Weaker);
}

void WinSuperBoss()
{
    Controller().superBossController->WinSuperBoss();
}

} // namespace Pellmark::GameControllerCheats

#pragma once

/// One-click cheats of the game's makers, for the developer screen. Nothing in the game's own flow calls them.
namespace Pellmark::GameControllerCheats {

void AddGold();
void AddGold10();
/// Empties the balance, however large.
void ResetGold();
void CheatTime();
void TimeNormal();
void FinishTut();
void CheatWave();

// A level of one army-wide talent each.
void CheateAttack();
void CheateAttackArmy();
void CheateDogAtk();
void CheateAttackMagic();
void CheateHpCastle();
void CheateAttackDragon();
void IncreaseGold();
void GoldReduction();
void Lucky();

// PvP and the super boss.
void PvpStrongerEnemy();
void PvpEqualEnemy();
void PvpWeakerEnemy();
void ResetPvpEnemy();
void WinPlayerStronger();
void WinPlayerEqual();
void WinPlayerWaker();
void WinSuperBoss();

} // namespace Pellmark::GameControllerCheats

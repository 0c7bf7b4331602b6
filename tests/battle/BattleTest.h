#pragma once

#include "battle/castle/Castle.h"
#include "battle/controller/BattleController.h"
#include "battle/map/MapController.h"
#include "battle/units/Soldier.h"
#include "framework/events/EventManager.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "support/PlayTest.h"

namespace Pellmark {

/// Keeps a copy of every event of one type.
template <class Event>
struct Heard : Tracked {
    Heard() { EventManager::Instance().AddListener(this, &Heard::Hear); }
    void Hear(const Event& event) { events.push_back(event); }

    std::vector<Event> events;
};

/// The whole game, with ways to stage a fight by hand.
class BattleTest : public PlayTest {
protected:
    static constexpr TeamType Player = TeamType::Player;
    static constexpr TeamType Enemy = TeamType::Enemy;
    static constexpr float Lethal = 1e35f;

    /// Talents would change every number.
    BattleTest() { SetRemote("is_talent_view", false); }

    /// Starts the current wave, and waits for its map.
    void OpenBattle()
    {
        Game().Tap(FightButton);
        AwaitField();
    }

    void AwaitField()
    {
        Game().WaitFor([] { return Controller().State == GameState::InBattle && !Controller().IsLoadingMap(); }, 5,
                       "the battle");
    }

    /// A battle into which no enemy comes by itself, between castles that will last.
    void OpenArena(const Progress& progress = {})
    {
        StartAt(progress);
        OpenBattle();
        Controller().StopSpawnEnemyCoroutine();
        Battle().LuckyAttackPercent = 0;
        Battle().remainAllyCount = Battle().remainEnemyCount = 10'000;
        Map().StartWave(BattleType::Normal, 1e6f, 1e6f);
    }

    static Soldier& Put(TeamType team, SoldierType type, Vec3 position, int level = 1)
    {
        return Battle().Spawn(team, type, level, position);
    }

    /// A unit that stands where it has stepped in, and strikes nobody.
    static Soldier& PutDummy(TeamType team, Vec3 position)
    {
        Soldier& dummy = Put(team, SoldierType::Swordman, position, 10);
        dummy.FreezeEffect();
        return dummy;
    }

    void AwaitEntry(const Soldier& soldier)
    {
        Game().WaitFor([&] { return soldier.IsInBattle; }, 1, "the entry step");
    }

    /// What the next blow takes from it.
    float AwaitDamageTo(const Soldier& victim)
    {
        const float before = victim.Info.unitHp;
        Game().WaitFor([&] { return victim.Info.unitHp < before; }, 15, "a hit");
        return before - victim.Info.unitHp;
    }

    static const SoldierUnitData& Row(SoldierType type, int level = 1)
    {
        return Manager().SoldierDatas->GetSoldierData(type, level).unitData;
    }
};

} // namespace Pellmark

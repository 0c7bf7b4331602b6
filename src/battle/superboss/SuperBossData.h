#pragma once

#include "shell/data/SoldierListData.h"
#include "shell/data/SoldierType.h"

#include <vector>

namespace Vantor::Engine {
class Json;
}

namespace Pellmark {

/// The phases of the super boss's cycle. Saves hold these numbers.
enum class SuperBossState : std::uint8_t { Off, Coming, Leaving, WaitToShow };

constexpr auto EnumNames(SuperBossState)
{
    return std::array{"Off", "Coming", "Leaving", "WaitToShow"};
}

/// One boss of the table: the unit kind whose pool it comes from, its colour and its stats.
struct SuperBossData {
    static SuperBossData FromJson(const Json& json);

    int Level = 1;
    /// From 1 to 5.
    int Color = 1;
    SoldierType EnemyType = SoldierType::Dragon;
    float Hp = 0;
    float MoveSpeed = 0;
    float AttackSpeed = 0;
    float AttackRange = 0;
    AttackType attackType = AttackType::Ranger;
    DamageType damageType = DamageType::Single;
    float DamageAoeRange = 0;
    SpecialAbilityType SpecialAbility = SpecialAbilityType::None;
    float Atk = 0;
    int Gem = 0;
    int Gold = 0;
};

/// The settings of the super boss: when its cycle runs, how long each phase lasts, and the bosses in turn.
struct SuperBossConfig {
    static constexpr int ColorCount = 5;

    static SuperBossConfig FromJson(const Json& json);

    /// The boss after that many have been beaten. Past the table, the last row grows a fifth stronger with each.
    SuperBossData GetBossData(int bossCount) const;

    int startWave = 20;
    int comingTime = 600;
    int leavingTime = 300;
    int waitTIme = 300;
    /// How long the boss leaves the castle alone while the player still has troops.
    float bossWaitToAttackTime = 10;
    /// Never empty.
    std::vector<SuperBossData> superBossList;
};

} // namespace Pellmark

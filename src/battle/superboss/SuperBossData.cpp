/*
 * Reads the super boss settings and table from JSON and works out the boss for a given number of
 * wins. Within the table a boss is its row; past the end it is built from the last row with scaled
 * health and attack.
 */
#include "battle/superboss/SuperBossData.h"

#include "shell/data/TableReading.h"

#include <cmath>

namespace Pellmark {

namespace {

/// Each boss past the table is this much stronger than the one before.
constexpr double GrowthPastTable = 1.2;

} // namespace

// Health, attack, attack speed and attack range have to be above zero, while move speed, area
// range and both rewards may be zero.
SuperBossData SuperBossData::FromJson(const Json& json)
{
    SuperBossData boss;
    boss.Level = json["Level"].GetPositive<int>();
    boss.Color = json["Color"].GetInRange(1, SuperBossConfig::ColorCount);
    boss.EnemyType = ReadKind(json["EnemyType"]);
    boss.Hp = json["Hp"].GetPositive<float>();
    boss.MoveSpeed = ReadNotNegative<float>(json["MoveSpeed"]);
    boss.AttackSpeed = json["AttackSpeed"].GetPositive<float>();
    boss.AttackRange = json["AttackRange"].GetPositive<float>();
    json.Read("AttackType", boss.attackType);
    json.Read("DamageType", boss.damageType);
    boss.DamageAoeRange = ReadNotNegative<float>(json["DamageAoeRange"]);
    json.Read("SpecialAbility", boss.SpecialAbility);
    boss.Atk = json["Atk"].GetPositive<float>();
    boss.Gem = ReadNotNegative<int>(json["Gem"]);
    boss.Gold = ReadNotNegative<int>(json["Gold"]);
    return boss;
}

SuperBossConfig SuperBossConfig::FromJson(const Json& json)
{
    SuperBossConfig config;
    // A missing key keeps the default from the struct. The type of that default also decides how
    // the value is read, so `bossWaitToAttackTime` is read as a float and the others as ints.
    const auto positive = [&json](std::string_view key, auto fallback) {
        if (!json.Has(key))
            return fallback;
        return json[key].GetPositive<decltype(fallback)>();
    };
    config.startWave = positive("startWave", config.startWave);
    config.comingTime = positive("comingTime", config.comingTime);
    config.leavingTime = positive("leavingTime", config.leavingTime);
    config.waitTIme = positive("waitTIme", config.waitTIme);
    config.bossWaitToAttackTime = positive("bossWaitToAttackTime", config.bossWaitToAttackTime);
    for (const Json& row : FilledItems(json["superBossList"]))
        config.superBossList.push_back(SuperBossData::FromJson(row));
    return config;
}

SuperBossData SuperBossConfig::GetBossData(int bossCount) const
{
    const auto tableSize = static_cast<int>(superBossList.size());
    if (bossCount >= 0 && bossCount < tableSize)
        return superBossList[static_cast<std::size_t>(bossCount)];

    // A negative count gets the first boss. This and `back()` below rely on the list not being
    // empty.
    if (bossCount < 0)
        return superBossList.front();
    SuperBossData boss = superBossList.back();
    boss.Level = bossCount + 1;
    // The first boss past the table already grows. With 10 rows, count 9 is the last row, count 10
    // gets 1.2 times its health and attack, and count 11 gets 1.44 times. Gold and gems stay those
    // of the last row.
    const auto growth = static_cast<float>(std::pow(GrowthPastTable, bossCount - tableSize + 1));
    boss.Hp *= growth;
    boss.Atk *= growth;
    // The remainder plus one stays within 1 to 5: level 11 gives colour 2, and level 15 gives
    // colour 1.
    boss.Color = boss.Level % ColorCount + 1;
    return boss;
}

} // namespace Pellmark

/*
 * Checks the opponents made for PvP: the three armies drawn from the player's own, their powers,
 * their names and flags, and the waits between free renewals. The draws are random, so Draw
 * repeats them and gathers the distinct results in sets, which the tests compare with the full
 * list of allowed outcomes or search for some of them. Names are checked by taking them apart
 * again.
 */
#include "battle/pvp/PvpController.h"
#include "battle/pvp/PvpData.h"
#include "battle/pvp/PvpProfile.h"
#include "shell/core/GameController.h"
#include "shell/profile/PlayerProfile.h"
#include "support/PlayTest.h"

#include <set>

namespace Pellmark {
namespace {

using enum SoldierType;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// One kind's level and count, which is all that a drawn army changes.
using Troop = std::pair<int, int>;

class PvpArmyTest : public PlayTest {
protected:
    static PvpController& Pvp() { return *Controller().PvpTotalController; }

    /// What each of the three armies came out as, over many draws.
    struct Outcomes {
        std::set<std::vector<Troop>> stronger, equal, weaker;
    };

    // The number of draws has to be large enough for each rare outcome to turn up, since some
    // tests fail when an expected one is missing.
    static Outcomes Draw(int times = 300)
    {
        Outcomes seen;
        const auto troops = [](const std::vector<SoldierInfo>& army) {
            std::vector<Troop> sorted;
            sorted.reserve(army.size());
            for (const SoldierInfo& soldier : army)
                sorted.emplace_back(soldier.Level, soldier.Count);
            // Sorted by level and then count, so that armies differing only in the order of their
            // kinds count as one outcome.
            std::ranges::sort(sorted);
            return sorted;
        };
        for (int i = 0; i < times; ++i) {
            Pvp().ResetPvpEnemy();
            seen.stronger.insert(troops(Pvp().StrongerEnemySoldiers));
            seen.equal.insert(troops(Pvp().EqualEnemySoldiers));
            seen.weaker.insert(troops(Pvp().WeakerEnemySoldiers));
        }
        return seen;
    }
};

TEST_F(PvpArmyTest, ALoneKindAtTheFirstLevelGainsALevelOrTroopsAndLosesOnlyTroops)
{
    StartAt({.waves = 0, .army = {{Swordman, 5, 1}}});
    const Outcomes seen = Draw();
    using Army = std::vector<Troop>;
    // Troops are written as level and count: from five at level 1, either the level rises to 2 or
    // one soldier joins.
    EXPECT_THAT(seen.stronger, UnorderedElementsAre(Army{{2, 5}}, Army{{1, 6}}));
    // The equal army keeps its five or moves by two either way, to 3 or 7.
    EXPECT_THAT(seen.equal, UnorderedElementsAre(Army{{1, 3}}, Army{{1, 5}}, Army{{1, 7}}));
    // The first level cannot be lowered, which leaves the loss of two soldiers as the only
    // outcome.
    EXPECT_THAT(seen.weaker, ElementsAre(Army{{1, 3}}));
}

TEST_F(PvpArmyTest, KindsAtTheTopGainTroopsAndNoCountFallsBelowOne)
{
    StartAt({.waves = 0, .army = {{Swordman, 2, 10}, {Lancer, 2, 12}, {Archer, 2, 11}}});
    const Outcomes seen = Draw();
    using Army = std::vector<Troop>;
    // With no level gained by any kind, each goes from 2 soldiers to 3.
    EXPECT_THAT(seen.stronger, ElementsAre(Army{{10, 3}, {11, 3}, {12, 3}}));
    for (const auto& armies : {seen.equal, seen.weaker}) {
        for (const Army& army : armies) {
            EXPECT_EQ(army.size(), 3u);
            for (const auto& [level, count] : army)
                EXPECT_GE(count, 1);
        }
    }
    // Two kinds of the weaker army lose troops, or one kind a level.
    EXPECT_TRUE(seen.weaker.contains(Army{{10, 1}, {11, 1}, {12, 2}}) ||
                seen.weaker.contains(Army{{10, 1}, {11, 2}, {12, 1}}));
    // Here the level 10 kind drops to 9 and all counts stay at 2.
    EXPECT_TRUE(seen.weaker.contains(Army{{9, 2}, {11, 2}, {12, 2}}));
}

TEST_F(PvpArmyTest, PowersAddUpTheTableAndLevelsPastItCountAsItsLast)
{
    StartAt({.waves = 0, .army = {{Swordman, 3, 15}, {Archer, 2, 1}}});
    const PvpData& data = Pvp().Data();
    const std::vector<int>& swordsmen = data.TroopPowerInfos[Swordman];
    // Level 15 lies past the table and takes its last entry. Levels count from one, so level 1 is
    // entry 0, and level 0 has no power.
    EXPECT_EQ(data.GetSoldierPower(Swordman, 15), swordsmen.back());
    EXPECT_EQ(data.GetSoldierPower(Swordman, 0), 0);
    EXPECT_EQ(data.GetSoldierPower(None, 3), 0);
    EXPECT_EQ(Pvp().GetUserPower(), 3 * swordsmen.back() + 2 * data.TroopPowerInfos[Archer][0]);

    Pvp().SetPlayerPower();
    for (std::size_t i = 0; i < Opponents.size(); ++i)
        EXPECT_EQ(Pvp().pvpProfile.playerInfos[i].Power, Pvp().GetEnemyPower(Pvp().ArmyOf(Opponents[i])));
}

TEST_F(PvpArmyTest, NamesRunAFirstNameASurnameAndFourDigitsTogether)
{
    StartAt({.waves = 0});
    const PvpData& data = Pvp().Data();
    // First name and surname are joined without a gap, so each pair is tried until one fits with
    // exactly four characters to spare.
    const auto isNameOf = [&data](const std::string& name) {
        for (const std::string& first : data.Firstnames) {
            for (const std::string& last : data.Surnames) {
                const std::string words = first + last;
                if (name.size() != words.size() + 4 || !name.starts_with(words))
                    continue;
                const int number = std::stoi(name.substr(words.size()));
                // Turning the number back into text rejects endings that stoi reads only in part;
                // the lower bound rules out a leading zero.
                return number >= 1000 && number <= 9999 && std::to_string(number) == name.substr(words.size());
            }
        }
        return false;
    };
    for (int i = 0; i < 50; ++i) {
        const std::string name = data.RandomName();
        EXPECT_TRUE(isNameOf(name)) << name;
        const int flag = data.RandomFlag();
        EXPECT_TRUE(flag >= 0 && flag < std::ssize(data.Flags));
    }
}

TEST_F(PvpArmyTest, EachRenewalOfTheDayWaitsForTheNextEntry)
{
    StartAt({.waves = 0});
    // Taken by value, so the short list below does not touch the game's own data.
    PvpData data = Pvp().Data();
    // Renewal 2 waits for the second entry, 600. Renewals 0 and 1 share the first, and any past
    // the end, such as 9, stay at 1800.
    data.NextFreeResetTimeList = {300, 600, 1800};
    EXPECT_THAT((std::array{data.GetNextResetTimeCountDown(0), data.GetNextResetTimeCountDown(1),
                            data.GetNextResetTimeCountDown(2), data.GetNextResetTimeCountDown(3),
                            data.GetNextResetTimeCountDown(9)}),
                ElementsAre(300, 300, 600, 1800, 1800));
}

} // namespace
} // namespace Pellmark

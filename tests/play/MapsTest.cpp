/*
 * Fights on each campaign map with a strong army, once to a win and once to a loss. Each case
 * names a map and the progress and remote values that should lead to it, and the test checks that
 * this map is loaded, which castle falls and whether turrets stand on ours.
 */
#include "battle/castle/Castle.h"
#include "battle/map/MapController.h"
#include "engine/scene/Scenes.h"
#include "shell/profile/PlayerProfile.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

struct Place {
    std::string_view map;
    /// Waves won before, which sets the level.
    int waves = 0;
    bool isChina = false;
    bool isCastleAttack = false;
};

// GoogleTest finds this by its name and prints the map instead of raw bytes when a case fails.
void PrintTo(const Place& place, std::ostream* out)
{
    *out << place.map << (place.isCastleAttack ? " with turrets" : "");
}

/// The first wave of each level that opens a map of its own, won and then lost on that map.
class MapsTest : public PlayTest, public testing::WithParamInterface<Place> {};

TEST_P(MapsTest, AreWonByReachingTheEnemyCastleAndLostAtOurOwn)
{
    const Place& place = GetParam();
    // Set before the start, and for both values, so that no case depends on a default.
    SetRemote("is_china", place.isChina);
    SetRemote("is_castle_attack", place.isCastleAttack);
    StartAt({.waves = place.waves,
             .army = {{SoldierType::Swordman, 10, 10}, {SoldierType::Archer, 6, 10}, {SoldierType::Giant, 2, 10}},
             .castleLevel = 3});

    FightToWin();
    EXPECT_TRUE(World::Use<Scenes>().IsLoaded(std::string(place.map)));
    EXPECT_TRUE(Map().EnemyCastle.IsDestroyed()) << "the army walked all the way to the castle";
    // A castle of level 3 carries two turrets when castles attack and none otherwise.
    EXPECT_EQ(Map().AllyCastle.Weapons().size(), place.isCastleAttack ? 2u : 0u);
    LeaveResult();
    DismissPopups();

    FightToLoss();
    EXPECT_TRUE(Map().AllyCastle.IsDestroyed());
    LeaveResult();
    DismissPopups();
}

// The wave counts are those at which a new level begins. Map_2 and Map_2_China share the count of
// 6, so is_china alone decides between them.
INSTANTIATE_TEST_SUITE_P(Campaign, MapsTest,
                         testing::Values(Place{.map = "Map_1"}, Place{.map = "Map_2", .waves = 6},
                                         Place{.map = "Map_2_China", .waves = 6, .isChina = true},
                                         Place{.map = "Map_3", .waves = 13, .isCastleAttack = true},
                                         Place{.map = "Map_4", .waves = 22, .isCastleAttack = true}));

} // namespace
} // namespace Pellmark

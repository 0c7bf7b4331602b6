/*
 * Checks that a shop catalogue breaking a rule is refused with a message naming the rule, and that
 * random gem troops stay within the rows open to the player.
 */
#include "economy/gemtroops/GemTroopShop.h"
#include "economy/shop/ShopConfigData.h"
#include "engine/core/Errors.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

#include <set>

namespace Pellmark {
namespace {

using ShopDataTest = WorldTest;

TEST_F(ShopDataTest, ACatalogueThatBreaksARuleIsRefused)
{
    const struct {
        std::string_view from, to, complaint;
    } faults[] = {
        {"pellmark.gems2", "pellmark.upgradeall", "an id that no other package has"},
        {"Upgrade All", "Upgrade Everything", "fullSlotPackinfo.name"},
        {R"({"soldierType":"Dragon","star":1},)", "", "3 cards"},
        {"Archer", "None", "a kind of soldier"},
    };
    for (const auto& [from, to, complaint] : faults) {
        // Dumping the parsed file gives compact text in which the patterns match whatever the
        // file's layout. Only the first match is replaced, and a pattern that is no longer found
        // makes replace throw out_of_range.
        std::string text = Json::Load("data/shop.json").Dump();
        text.replace(text.find(from), from.size(), to);
        EXPECT_THAT([&] { Json::Parse(text, "shop").Get<ShopConfigData>(); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(std::string(complaint))));
    }
}

TEST_F(ShopDataTest, GemTroopsComeFromAsManyRowsAsThePlayerHasKinds)
{
    const GemTroopData table{{{SoldierType::Mage, 1}, {SoldierType::Giant, 1}, {SoldierType::Dragon, 1}}};
    const auto drawn = [&](std::size_t unlockedKinds) {
        std::set<SoldierType> kinds;
        // A hundred draws make it all but certain that each kind within reach turns up.
        for (int draw = 0; draw < 100; ++draw)
            kinds.insert(table.RandomTroop(unlockedKinds));
        return kinds;
    };
    EXPECT_THAT(drawn(1), testing::ElementsAre(SoldierType::Mage));
    EXPECT_THAT(drawn(2), testing::ElementsAre(SoldierType::Mage, SoldierType::Giant));
    // Thirteen kinds are more than the three rows, so the count must be capped at the table's
    // size.
    EXPECT_EQ(drawn(13).size(), 3u);
}

} // namespace
} // namespace Pellmark

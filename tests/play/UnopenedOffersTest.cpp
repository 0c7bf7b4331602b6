/*
 * Covers two offer panels that ordinary play does not bring up. One test wins three battles and
 * looks for them among the closed pop-ups; the others open them by hand, with SetInfo first, then
 * GetQueue, then a wait for the button. From there the taps go through the screen as a player's
 * would, and gold, levels, events and the lucky bar show the outcome.
 */
#include "play/ArmyOffersLook.h"
#include "progression/offers/SellSoliderPanel.h"
#include "progression/offers/UpgradeSoldierUIPanel.h"
#include "shell/core/GameManager.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class UnopenedOffers : public ArmyOffersTest {
protected:
    bool IsLuckyBarShown() { return !Game().Texts("LuckyBar.perfectTxt").empty(); }
};

TEST_F(UnopenedOffers, NothingOpensThem)
{
    // The switch for the sell offer is on, so its absence below is not owed to a disabled setting.
    SetRemote("is_sell_solider_view", true);
    StartAt({.waves = 30});
    for (int battle = 0; battle < 3; ++battle) {
        FightToWin();
        LeaveResult();
        // DismissPopups gives the names of what it closed, so a panel that came up and was closed
        // still shows in the list.
        const std::vector<std::string> closed = DismissPopups();
        EXPECT_THAT(closed, Not(Contains("SellSoliderPanel")));
        EXPECT_THAT(closed, Not(Contains("UpgradeSoldierUIPanel")));
    }
    EXPECT_FALSE(Ui().sellSoliderPanel->CheckShowSellSoliderPanel());
}

TEST_F(UnopenedOffers, TheSellOfferPaysWhenOpened)
{
    StartAt({.waves = 30, .gold = 100});
    // Integer division drops an odd coin: a total of 251 gives 125, and the panel must then read
    // "+125".
    const std::int64_t gold = Manager().GetCurrentWaveTotalGold() / 2;
    Ui().sellSoliderPanel->SetInfo(SoldierType::Swordman, 3);
    Ui().GetQueue();
    UntilOffered("SellSoliderPanel.SellSoliderClick");
    Look("SellSoliderPanel");
    EXPECT_FALSE(IsLuckyBarShown());
    EXPECT_EQ(Game().Text("SellSoliderPanel.sellPriceTxt"), "+" + std::to_string(gold));

    Game().SetAdvertOutcome(Platform::AdvertOutcome::Skip);
    Game().Tap("SellSoliderPanel.SellSoliderClick");
    Game().Wait(9);
    EXPECT_EQ(Profile().Gold(), 100);

    Game().SetAdvertOutcome(Platform::AdvertOutcome::Watch);
    Game().Tap("SellSoliderPanel.SellSoliderClick");
    Game().Wait(9);
    // Gold is unsigned, so the signed price is cast before it is added and compared.
    EXPECT_EQ(Profile().Gold(), 100 + static_cast<std::uint64_t>(gold));
    EXPECT_FALSE(Game().IsShown("SellSoliderPanel"));
    EXPECT_TRUE(IsLuckyBarShown());
    EXPECT_THAT(TakeEventNames(), testing::IsSupersetOf({"show_sell_solider_offer", "reward_show_sell_solider"}));
    Restart();
    EXPECT_EQ(Profile().Gold(), 100 + static_cast<std::uint64_t>(gold));
}

TEST_F(UnopenedOffers, TheUpgradeOfferGrantsNothing)
{
    StartAt({.waves = 30, .army = {{SoldierType::Swordman, 12, 3}}});
    const int levels = TotalLevel();
    Ui().UpgradeSoldierPanel->SetInfo(0);
    Ui().GetQueue();
    UntilOffered("UpgradeSoldierUIPanel.OnUpgradeClicked");
    Look("UpgradeSoldierUIPanel");
    Game().Tap("UpgradeSoldierUIPanel.OnUpgradeClicked");
    Game().Wait(9);
    EXPECT_FALSE(Game().IsShown("UpgradeSoldierUIPanel"));
    // The tap closes the panel and reports a reward event, yet the sum of levels must stay as it
    // was.
    EXPECT_EQ(TotalLevel(), levels);
    EXPECT_TRUE(IsLuckyBarShown());
    EXPECT_THAT(TakeEventNames(), testing::IsSupersetOf({"show_upgrade_troop_map_offer", "reward_upgrade_troop_map"}));

    // The first tap closed the panel, so it is filled and queued again to try the other way out.
    Ui().UpgradeSoldierPanel->SetInfo(0);
    Ui().GetQueue();
    UntilOffered("UpgradeSoldierUIPanel.Close");
    Game().Tap("UpgradeSoldierUIPanel.Close");
    Game().Wait(1);
    EXPECT_FALSE(Game().IsShown("UpgradeSoldierUIPanel"));
    EXPECT_THAT(Game().Ui().overflow, IsEmpty());
}

} // namespace
} // namespace Pellmark

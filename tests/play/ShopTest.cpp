/*
 * Buys from the shop as a player would and checks the gold, gems and troops in the profile, the
 * texts on the screen and the arrival effects at home. A test starts at a chosen wave, opens the
 * shop, taps an offer and then passes its reward panel with Claim or Close before it goes on.
 * Restarting or killing the game afterwards separates what is saved from what lasts for one run.
 * Offers are found by button name and index, so the indices depend on which buttons the shop
 * currently shows.
 */
#include "economy/shop/ShopUIPanel.h"
#include "shell/core/GameManager.h"
#include "shell/homescene/HomeSoldierPlayEffectEvent.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Vantor::Platform::AdvertOutcome;
using Vantor::Platform::PlatformKind;
using Vantor::Platform::ReportedEvent;

constexpr std::string_view ComboButton = "IapPackageUIItem.BuyPackage";
constexpr std::string_view PackButton = "GoldIapUIItem.BuyPackage";
constexpr std::string_view ClaimButton = "ShopRewardUIPanel.OnClaimClick";
constexpr std::string_view GoldVideo = "ShopUIPanel.WatchVideoForGold";

// Among the pack buttons of the single list.
constexpr int UpgradeAll = 0;
constexpr int DoubleDamage = 1;
// Offsets from here pick a pack within its group: FirstGoldPack + 1 is the button at index 3 and
// FirstGemPack + 1 the one at index 9.
constexpr int FirstGoldPack = 2;
constexpr int FirstGemPack = 8;

/// Hears which kinds play their arrival effect at home.
struct Arrivals : Tracked {
    // Listens from its construction on, so effects played earlier are not recorded. The kinds are
    // kept in the order in which they were heard.
    Arrivals() { EventManager::Instance().AddListener(this, &Arrivals::OnEffect); }
    void OnEffect(const HomeSoldierPlayEffectEvent& effect) { kinds.push_back(effect.soldierType); }

    std::vector<SoldierType> kinds;
};

class ShopTest : public PlayTest {
protected:
    void Open(std::string_view button = "MainBottomUIPanel.OnShopClick")
    {
        Game().Tap(button);
        Game().Wait(0.5);
    }

    // Waits until the claim button can be tapped, and checks straight after the tap that it cannot
    // be tapped twice. The final wait lets the panel go away before the next purchase.
    void Claim()
    {
        Game().Until(ClaimButton, 3);
        Game().Tap(ClaimButton);
        EXPECT_FALSE(Game().CanTap(ClaimButton));
        Game().Wait(2.2);
    }

    // Builds the button name from the panel's, so "UpdateAllRewardPanel" taps
    // "UpdateAllRewardPanel.CloseUIElement".
    void Close(std::string_view panel = "ShopUIPanel")
    {
        Game().Until(panel, 1);
        Game().Tap(std::string(panel) + ".CloseUIElement");
        Game().Wait(0.5);
    }

    /// Whether a button of that name lies on the screen without scrolling.
    bool IsInView(std::string_view button, int index = 0)
    {
        // CanTap also finds buttons that must be scrolled to. With swiping off it finds only those
        // already in view, and swiping has to be turned on again for the taps that follow.
        Ui().ShopPanel->SetScrollviewSwipe(false);
        const bool isInView = Game().CanTap(button, index);
        Ui().ShopPanel->SetScrollviewSwipe(true);
        return isInView;
    }

    static int Count(SoldierType type) { return Profile().GetSoldier(type).Count; }
};

TEST_F(ShopTest, PackagesAreGrantedOnceATapAndSurviveARestart)
{
    StartAt({.waves = 3});
    Open();
    EXPECT_FALSE(Game().IsShown("MainBottomUIPanel"));

    Game().Tap(ComboButton, 0);
    EXPECT_FALSE(Game().CanTap(ComboButton, 0));
    Game().Until("ShopRewardUIPanel", 1);
    // Until returns the time it waited, so this pins the claim button's appearance to about 1.7
    // seconds after the panel's.
    EXPECT_NEAR(Game().Until(ClaimButton, 3), 0.2 + 3 * 0.5, 0.1);
    Claim();
    for (const int pack : {FirstGoldPack + 1, FirstGemPack + 1}) {
        Game().Tap(PackButton, pack);
        Claim();
    }
    EXPECT_EQ(Game().Text("MainUIPanel.goldTxt"), "900");
    EXPECT_EQ(Game().Text("MainUIPanel.gemTxt"), "30");

    // An unknown package must grant nothing and leave the shop usable: the panel still closes, and
    // the gold is still 900 after the restart.
    Ui().ShopPanel->GrantPackage("no.such.package", "Starter Pack");
    Close();
    EXPECT_TRUE(Game().CanTap(FightButton));

    Restart();
    EXPECT_EQ(Profile().Gold(), 900u);
    EXPECT_EQ(Profile().Gem(), 30);
    EXPECT_EQ(Count(SoldierType::Swordman), 12 + 4);
    EXPECT_TRUE(Profile().GetSoldier(SoldierType::Lancer).IsUnlocked);
    EXPECT_EQ(Count(SoldierType::Lancer), 2);
}

TEST_F(ShopTest, UpgradeAllKeepsTheTroopsAndDoubleDamageLastsOneRun)
{
    // The numbers are the count and then the level: 7 Swordman at level 9 and 5 Archer at level
    // 10.
    StartAt({.waves = 3, .army = {{SoldierType::Swordman, 7, 9}, {SoldierType::Archer, 5, 10}}});
    Arrivals arrivals;
    Open();
    for (const int item : {UpgradeAll, DoubleDamage}) {
        Game().Tap(PackButton, item);
        Close("UpdateAllRewardPanel");
    }
    // Swordman rises from 9 to 12 while Archer stays at 10, so the pack does not add a fixed
    // number of levels to both.
    EXPECT_EQ(Profile().LevelOf(SoldierType::Swordman), 12);
    EXPECT_EQ(Profile().LevelOf(SoldierType::Archer), 10);
    EXPECT_EQ(Count(SoldierType::Swordman), 7);
    EXPECT_TRUE(Profile().IsDoubleDamage);
    // Index 13 finds no button while double damage is held, and finds one again after the restart
    // has ended it.
    EXPECT_FALSE(Game().CanTap(PackButton, FirstGemPack + 5));

    // The effects wait until the shop itself is closed; closing the reward panels is not enough.
    // Opening and closing the shop a second time must not play them again, so exactly two are
    // expected.
    EXPECT_THAT(arrivals.kinds, IsEmpty());
    Close();
    Open();
    Close();
    EXPECT_THAT(arrivals.kinds, ElementsAre(SoldierType::None, SoldierType::Swordman));

    Restart();
    Open();
    EXPECT_FALSE(Profile().IsDoubleDamage);
    EXPECT_TRUE(Game().CanTap(PackButton, FirstGemPack + 5));
}

TEST_F(ShopTest, GoldThatFollowsTheCardPricesIsGrantedAsShownAndNeverWraps)
{
    SetRemote("gold_iap_type", 1);
    SetPref("b_a_c", 20);
    StartAt({.waves = 3});
    Open();
    Game().Tap(PackButton, FirstGoldPack);
    Game().Until(ClaimButton, 1);
    // The next three cards cost 115, 120 and 130.
    EXPECT_EQ(Game().Text("ShopRewardUIPanel.goldTxt"), "400");
    // The gold is in the profile before Claim is called; claiming only finishes the panel.
    EXPECT_EQ(Profile().Gold(), 400u);
    Claim();
    Close();

    Profile().BuyArmyCount = 5000;
    Open();
    Game().Tap(ComboButton, 0);
    // With so many cards bought the prices are enormous. The bound is 2 to the power of 62, about
    // 4.6 quintillion, which a sum that had wrapped round to a small number would not reach.
    EXPECT_GT(Profile().Gold(), std::uint64_t{1} << 62);
}

TEST_F(ShopTest, FreeGoldNeedsAWholeVideoAndThenCoolsDownUntilItsTimeOrARestart)
{
    StartAt({.waves = 3});
    // Worked out before the videos as twice the wave's total gold, and converted to the unsigned
    // type of Gold() for the comparisons.
    const auto reward = static_cast<std::uint64_t>(2 * Manager().GetCurrentWaveTotalGold());
    const auto watch = [this](AdvertOutcome outcome) {
        Game().SetAdvertOutcome(outcome);
        Game().Tap(GoldVideo);
        Game().Wait(7);
    };
    Open("MainUIPanel.GotoShopCoin");
    EXPECT_TRUE(IsInView(GoldVideo));
    EXPECT_EQ(Game().Text("ShopUIPanel.rewardGoldTxt"), std::to_string(reward));

    // A skipped video grants nothing and starts no cooldown, since the button can be tapped again
    // at once.
    watch(AdvertOutcome::Skip);
    EXPECT_EQ(Profile().Gold(), 0u);
    watch(AdvertOutcome::Watch);
    EXPECT_EQ(Profile().Gold(), reward);
    const std::vector<ReportedEvent> events = Game().Events();
    EXPECT_THAT(events, Contains(ReportedEvent{"reward_shop_free_gold", {{"wave", 3}}}));
    EXPECT_THAT(events, Contains(ReportedEvent{"ads_completed", {{"ad_position", "free_gold_shop"}}}));

    Close();
    Game().Background(200);
    Open("MainUIPanel.GotoShopCoin");
    EXPECT_FALSE(Game().CanTap(GoldVideo));
    EXPECT_THAT(Game().Text("ShopUIPanel.goldcountDownTxt"), testing::StartsWith("Next in 1m"));
    // Between one and two minutes were left after 200 seconds away. Another 100 seconds uses them
    // up, and the game runs on briefly before the button is tapped.
    Game().Background(100);
    Game().Step(2);
    watch(AdvertOutcome::Watch);
    EXPECT_EQ(Profile().Gold(), 2 * reward);

    // The second video has just started a new cooldown, so the button can be back only because the
    // restart dropped it.
    Restart();
    Open();
    EXPECT_TRUE(Game().CanTap(GoldVideo));
}

TEST_F(ShopTest, GemTroopsCostTheirPriceAndAreOwedUntilTheChestCloses)
{
    StartAt({.waves = 3, .gems = 49});
    Arrivals arrivals;
    const int before = Profile().CalculateTotalSoldier();
    Open();
    Game().Tap("SummonCard.BuyTroopNormal");
    Game().Until("RewardSoliderPanel.CloseUIElement", 3);
    Close("RewardSoliderPanel");
    // The upgrade offer does not have to appear after a purchase. Declining it when it does keeps
    // the gain at one troop on both paths.
    if (Game().IsShown("UpgradeTroopSummonPanel")) {
        Game().Until("UpgradeTroopSummonPanel.Nothank", 2);
        Game().Tap("UpgradeTroopSummonPanel.Nothank");
        Game().Wait(0.5);
    }
    Close();
    EXPECT_EQ(Profile().CalculateTotalSoldier(), before + 1);
    EXPECT_EQ(arrivals.kinds.size(), 1u);

    Open();
    Game().Tap("SummonCard.BuyTroopEpic");
    const std::vector<ReportedEvent> events = Game().Events();
    for (const char* type : {"normal", "epic"})
        EXPECT_THAT(events, Contains(ReportedEvent{"buy_shop_gem_troop", {{"troop_type", type}}}));
    // Killed before the chest is closed, so the second troop must come from what was saved at the
    // purchase. The events are read before the kill.
    Game().Kill();
    Start();
    EXPECT_EQ(Profile().CalculateTotalSoldier(), before + 2);

    // One gem short.
    DismissPopups();
    Open();
    Game().Tap("SummonCard.BuyTroopNormal");
    Game().Wait(0.6);
    // Of the 49 gems, 10 went on the normal troop and 30 on the epic one. The remaining 9 stay
    // untouched, and the shop moves to the gem packs instead.
    EXPECT_EQ(Profile().Gem(), 9);
    EXPECT_TRUE(IsInView(PackButton, FirstGemPack + 5));
}

TEST_F(ShopTest, TheTabbedShopOpensAtTheTabOfEachSection)
{
    constexpr std::string_view TabbedGoldVideo = "ShopUIPanelV2.WatchVideoForGold";
    SetRemote("shop_type", 2);
    StartAt({.waves = 3});

    // Short of gold.
    Open("MainBottomUIPanel.OnUpgradeClick");
    // The upgrade button leads to the tab with the gold video. The combos are on another tab, so
    // even scrolling does not reach them.
    EXPECT_TRUE(IsInView(TabbedGoldVideo));
    EXPECT_FALSE(Game().CanTap(ComboButton));

    Game().Tap("ShopTab.OnTabClick", 1);
    Game().Wait(0.5);
    Game().Tap("SummonCard.BuyTroopNormal");
    Game().Wait(0.5);
    // Without gems the purchase switches to another tab. The gold video is on that tab too, but
    // out of view, so it can be reached only by scrolling.
    EXPECT_FALSE(Game().CanTap("SummonCard.BuyTroopNormal"));
    EXPECT_FALSE(IsInView(TabbedGoldVideo));
    EXPECT_TRUE(Game().CanTap(TabbedGoldVideo));

    Close("ShopUIPanelV2");
    Open();
    Game().Tap(ComboButton, 4);
    // Checked right after the tap, with no claim in between, because the grant does not wait for
    // the reward panel.
    EXPECT_EQ(Count(SoldierType::Phoenix), 2);
}

TEST_F(ShopTest, TheRegionalShopOnIPhoneKeepsOnlyItsVideoAndGemTroops)
{
    options.platform = PlatformKind::IPhone;
    SetRemote("is_china", true);
    StartAt({.waves = 3});
    Open("MainUIPanel.GotoShopGem");
    // Neither combos nor packs can be found even by scrolling, while the video and the epic troop
    // are in view without it.
    EXPECT_FALSE(Game().CanTap(ComboButton));
    EXPECT_FALSE(Game().CanTap(PackButton));
    EXPECT_TRUE(IsInView(GoldVideo));
    EXPECT_TRUE(IsInView("SummonCard.BuyTroopEpic"));
}

} // namespace
} // namespace Pellmark

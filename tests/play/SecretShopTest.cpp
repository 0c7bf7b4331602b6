/*
 * Plays the secret shops through their buttons and compares the player's troops, gold, remaining
 * time and reported events with what the offers promised. Remote values come first, since
 * StartAtItsWave starts the game; then the shop is opened by winning a wave or by starting it
 * through its profile. Purchases go through Open, Take and Close in that order, because the troops
 * of the two pop-up shops are checked after the pop-up has closed. The expected army is a snapshot
 * taken before the videos, with the copied offers added to it.
 */
#include "economy/secretshop/SecretShop3.h"
#include "economy/secretshop/SecretShopPanel.h"
#include "economy/secretshop/SecretShopProfiles.h"
#include "shell/data/GameConfiguration.h"
#include "shell/home/MainLeftUIPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"
#include "support/PlayTest.h"

#include <map>

namespace Pellmark {
namespace {

using testing::Contains;
using Vantor::Platform::AdvertOutcome;
using Vantor::Platform::ReportedEvent;

constexpr auto Widget2 = "SecretShop2.ShowSecretBar";
constexpr auto Widget3 = "SecretShop3.ShowSecretBar";
constexpr auto Offer = "SecretItem.OnWatchVideoClick";
constexpr auto CloseButton = "SecretShopUIPanel.OnCloseClick";
// Waited after a tap that starts a video, so that the advert's outcome has been applied before the
// next check.
constexpr double Video = 6;

class SecretShopTest : public PlayTest {
protected:
    /// Stops at the first wave that may open the shop.
    void StartAtItsWave()
    {
        SetRemote("is_special_offer_view", false);
        SetRemote("is_lucky_spin_view", false);
        SetRemote("is_battle_chest_view", false);
        // The bar is not there yet at this point: tests that rely on the normal opening call
        // WinWave before they expect its button.
        StartAt({.waves = 20});
    }

    void Open(std::string_view widget = Widget2)
    {
        Game().Tap(widget);
        Game().Until("SecretShopUIPanel", 2);
    }

    /// Among the offers still standing, whose buttons alone are shown.
    void Take(int standing = 0)
    {
        // The index counts buttons on the screen, not slots. Once slot 0 is taken its button is
        // gone, so a second Take() with index 0 reaches slot 1.
        Game().Tap(Offer, standing);
        Game().Wait(Video);
    }

    void Close()
    {
        Game().Tap(CloseButton);
        Game().Wait(0.6);
    }

    // Holds an entry for every soldier type, zero counts included, so comparing two snapshots also
    // catches a troop granted to the wrong type.
    static std::map<SoldierType, int> Army()
    {
        std::map<SoldierType, int> army;
        for (const SoldierType type : EnumValues<SoldierType>())
            army[type] = Profile().GetSoldier(type).Count;
        return army;
    }

    // Returns the live profile, so two calls around a wait can differ; Offered returns a copy,
    // which keeps an offer's values after the cycle has replaced it. A slot outside the list
    // throws from at().
    static SercretShop2Profile& Shop2() { return *Profile().sercretShop2Profile; }
    static SoliderSecretShop Offered(int slot) { return Shop2().soliderList.at(static_cast<std::size_t>(slot)); }
};

TEST_F(SecretShopTest, StaysHiddenWhileSwitchedOff)
{
    SetRemote("is_secret_shop_view", false);
    StartAtItsWave();
    WinWave();
    EXPECT_FALSE(Game().CanTap(Widget2));
    EXPECT_FALSE(Shop2().SecretShopRunning);

    SetRemote("is_secret_shop_view", true);
    Restart();
    DismissPopups();
    WinWave();
    ASSERT_TRUE(Game().CanTap(Widget2));

    // Once opened, switching it off hides it again, here and in the shop.
    SetRemote("is_secret_shop_view", false);
    // The changed remote value is checked after a new start, not in the running game.
    Restart();
    DismissPopups();
    EXPECT_FALSE(Game().CanTap(Widget2));
    Game().Tap("MainBottomUIPanel.OnShopClick");
    Game().Wait(0.5);
    EXPECT_FALSE(Game().CanTap("ShopSecretTroop.Click"));
}

TEST_F(SecretShopTest, AnAdvertBeforeTheShopOpensLeavesItsTimeAlone)
{
    options.platform = Vantor::Platform::PlatformKind::IPhone;
    StartAtItsWave();
    Game().Tap("MainBottomUIPanel.OnShopClick");
    Game().Wait(0.5);
    Game().Tap("ShopUIPanel.WatchVideoForGold");
    Game().Wait(Video);
    DismissPopups();
    EXPECT_FALSE(Shop2().SecretShopRunning);

    WinWave();
    ASSERT_TRUE(Game().CanTap(Widget2));
    const int left = Shop2().RemainTimeInSecs;
    Game().Wait(10);
    // Ten seconds of waiting must take off ten. A countdown that ran twice over would take off
    // about twenty and fall outside the tolerance of one second.
    EXPECT_NEAR(Shop2().RemainTimeInSecs, left - 10, 1);
}

TEST_F(SecretShopTest, OffersTakenForVideosAreGrantedWhenThePopUpCloses)
{
    StartAtItsWave();
    EXPECT_FALSE(Game().CanTap(Widget2));
    WinWave();
    ASSERT_TRUE(Game().CanTap(Widget2));
    EXPECT_NEAR(Shop2().RemainTimeInSecs, Config().durationSecretShop2, 1);
    EXPECT_THAT(Game().Events(), Contains(ReportedEvent{"secret_shop2", {{"avaiable", "avaiable"}}}));

    std::map<SoldierType, int> army = Army();
    Open();
    EXPECT_THAT(Game().Events(), Contains(ReportedEvent{"secret_shop2", {{"click", "click"}}}));
    // Both offers are copied before the videos, because the expected grants are added only after
    // the pop-up has closed.
    const SoliderSecretShop first = Offered(0);
    const SoliderSecretShop second = Offered(1);
    Take();
    EXPECT_TRUE(Offered(0).IsBought);
    const std::vector<ReportedEvent> events = Game().Events();
    EXPECT_THAT(events, Contains(ReportedEvent{"reward_secret_shop2_popup", {{"secret_item_0", 1}}}));
    EXPECT_THAT(events, Contains(ReportedEvent{"ads_completed", {{"ad_position", "secret_item"}}}));
    Game().SetAdvertOutcome(AdvertOutcome::Skip);
    // A skipped video leaves slot 1 untaken with its button in place, so the next Take(), again
    // with index 0, retries the same offer.
    Take();
    EXPECT_FALSE(Offered(1).IsBought);
    Game().SetAdvertOutcome(AdvertOutcome::Watch);
    Take();
    EXPECT_TRUE(Offered(1).IsBought);
    // Two offers are marked as bought by now, yet the army must not have changed while the pop-up
    // is open.
    EXPECT_EQ(Army(), army);
    Close();
    // SoliderLevel serves as the number of troops here: an offer with the value 3 raises the count
    // by 3.
    army[first.soldierType] += first.SoliderLevel;
    army[second.soldierType] += second.SoliderLevel;
    EXPECT_EQ(Army(), army);

    // The third offer ends the cycle, and three new ones stand.
    Open();
    const SoliderSecretShop third = Offered(2);
    Take();
    Game().Wait(1);
    // Taking the last slot clears the bought marks of all three, and the countdown is back at its
    // full length. The copy in third is what is still owed when the pop-up closes.
    EXPECT_FALSE(Offered(0).IsBought || Offered(1).IsBought || Offered(2).IsBought);
    EXPECT_NEAR(Shop2().RemainTimeInSecs, Config().durationSecretShop2, 2);
    Close();
    army[third.soldierType] += third.SoliderLevel;
    EXPECT_EQ(Army(), army);

    // What was paid for is owed until the pop-up closes, even across a crash.
    Open();
    const SoliderSecretShop owed = Offered(0);
    Take();
    // The pop-up is never closed here, so the troops can only come from what was saved before the
    // game was killed.
    Game().Kill();
    Start();
    army[owed.soldierType] += owed.SoliderLevel;
    EXPECT_EQ(Army(), army);
}

TEST_F(SecretShopTest, AnOfferTakenBeforeItsCycleEndedIsStillGrantedWithItsSuccessor)
{
    StartAtItsWave();
    WinWave();
    // A pause does not eat the cycle's time; a restart takes off the time away.
    const int left = Shop2().RemainTimeInSecs;
    Game().Background(600);
    EXPECT_NEAR(Shop2().RemainTimeInSecs, left, 1);
    // The argument is the time spent away. With 3600 seconds left it would be 3580, which leaves
    // the 20 expected below.
    Restart(left - 20);
    DismissPopups();
    EXPECT_NEAR(Shop2().RemainTimeInSecs, 20, 1);

    std::map<SoldierType, int> army = Army();
    Open();
    const SoliderSecretShop first = Offered(0);
    Take();
    // About 20 seconds were left before the video, so this wait runs past the end of the cycle.
    // Slot 0 then holds a new, untaken offer.
    Game().Wait(20);
    ASSERT_FALSE(Offered(0).IsBought);
    const SoliderSecretShop second = Offered(0);
    Take();
    Close();
    // One Close has to grant both offers, although both stood in slot 0 and the first is no longer
    // in the list.
    army[first.soldierType] += first.SoliderLevel;
    army[second.soldierType] += second.SoliderLevel;
    EXPECT_EQ(Army(), army);

    // A game closed past its cycle's end starts a new one.
    Restart(Config().durationSecretShop2 + 10);
    DismissPopups();
    EXPECT_NEAR(Shop2().RemainTimeInSecs, Config().durationSecretShop2, 2);

    // And so does the reset video.
    Game().Wait(60);
    // The minute spent waiting makes the reset visible: without it the remaining time would be
    // more than 60 seconds short of the full length, far outside the tolerance of 2.
    Open();
    Game().Tap("SecretShopUIPanel.OnWatchVideoClick");
    Game().Wait(Video);
    EXPECT_NEAR(Shop2().RemainTimeInSecs, Config().durationSecretShop2, 2);
    EXPECT_THAT(Game().Events(), Contains(ReportedEvent{"reward_secret_shop2_popup", {{"reset_countdown", 1}}}));
}

TEST_F(SecretShopTest, TheThirdShopGrantsItsTroopsAndItsGoldOnceStarted)
{
    SetRemote("secret_shop_type", 3);
    StartAtItsWave();
    SecretShop3Profile& shop = *Profile().secretShop3Profile;
    // Started through the profile instead of by winning a wave, after which the panel is told to
    // check the time so that its button can be tapped.
    ASSERT_TRUE(shop.StartSecretShop());
    Ui().MainLeftPanel->secretShop3.CheckTimeSecretShop();
    Game().Wait(0.1);
    ASSERT_EQ(shop.soliderList.size(), CyclingShopProfile::SlotCount);

    std::map<SoldierType, int> army = Army();
    std::uint64_t gold = Profile().Gold();
    Open(Widget3);
    // Loops over a copy of the first two items, since Take changes the shop while the loop runs.
    // Index 0 fits both passes, as a taken offer no longer has a button.
    for (const SecretShop3Item& item : std::vector(shop.soliderList.begin(), shop.soliderList.begin() + 2)) {
        Take();
        if (item.ItemRewardType == BattleChestRewardType::Gold)
            gold += static_cast<std::uint64_t>(item.Gold);
        else
            army[item.soldierType] += item.SoliderLevel;
    }
    Close();
    EXPECT_EQ(Army(), army);
    EXPECT_EQ(Profile().Gold(), gold);
}

TEST_F(SecretShopTest, TheFirstShopOffersOneTroopForAVideoOnceStarted)
{
    SetRemote("secret_shop_type", 1);
    StartAtItsWave();
    ASSERT_TRUE(Profile().secretShopProfile->StartSecretShop());
    Ui().MainLeftPanel->secretShopPanel.CheckTimeSecretShop();
    Game().Wait(0.1);
    const SoldierType offered = Profile().secretShopProfile->soliderSecretShop.soldierType;

    // The first tap only shows what is on offer.
    std::map<SoldierType, int> army = Army();
    Open("SecretShopPanel.Click");
    Close();
    // The panel has been shown and closed once, so this tap starts the video directly. It grants
    // one troop and ends the offer.
    Game().Tap("SecretShopPanel.Click");
    Game().Wait(Video);
    DismissPopups();
    army[offered] += 1;
    EXPECT_EQ(Army(), army);
    EXPECT_FALSE(Profile().secretShopProfile->IsOffering());
}

} // namespace
} // namespace Pellmark

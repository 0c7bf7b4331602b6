/*
 * Checks the upgrade button's video look: when it unlocks, when it is offered and what a watched
 * video gives. The look depends partly on chance, so the tests either repeat the events that draw
 * for it or set the panel's flag directly. Gold must lie between half the price and the full price
 * for the offer, and the tests assert that band before they rely on it.
 */
#include "play/ArmyOffersLook.h"
#include "progression/upgrade/VideoUpgradeReplaceController.h"
#include "shell/core/GameController.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {
namespace {

using Platform::AdvertOutcome;

constexpr auto UpgradeButton = "MainBottomUIPanel.OnUpgradeClick";

class VideoUpgrade : public ArmyOffersTest {
protected:
    static bool IsVideoLook() { return Ui().MainBottomUiPanel->IsVideoReplaceUpgrade; }

    /// Plays until the button has chosen its video look: every home set-up and gold change is one chance in two. The
    /// price, about 655 K after 118 upgrades, stays above what lost battles bring.
    void StartWithVideoLook()
    {
        // Both values are written before StartAt, so the game comes up with them. The first is the
        // one that UnlocksAfterItsWave finds saved as 1.
        SetPref("i_u_vur", 1);
        SetPref("b_s_c", 118);
        StartAt({.waves = 30, .gold = 350000, .army = {{SoldierType::Swordman, 12, 10}, {SoldierType::Archer, 4, 3}}});
        // Stops at the first success. Even with a single draw for each battle, eight misses in a
        // row would come once in 256 runs.
        for (int battle = 0; battle < 8 && !IsVideoLook(); ++battle)
            LoseWave();
        ASSERT_TRUE(IsVideoLook());
    }
};

TEST_F(VideoUpgrade, UnlocksAfterItsWave)
{
    StartAt({.waves = 24});
    WinWave();
    Restart();
    EXPECT_EQ(SavedInt("i_u_vur"), 1);
}

TEST_F(VideoUpgrade, UpgradesForAVideoWhenGoldIsShort)
{
    StartWithVideoLook();
    const std::uint64_t gold = Profile().Gold();
    // Doubling the gold avoids the rounding of a halved price: with a price of 7, gold of 3 fails
    // here, although 7 / 2 is also 3.
    ASSERT_GE(Profile().Gold() * 2, Profile().CurrentUpgradePrice);
    ASSERT_LT(Profile().Gold(), Profile().CurrentUpgradePrice);
    Look("VideoUpgradeButton");
    const int levels = TotalLevel();
    const std::uint64_t price = Profile().CurrentUpgradePrice;

    Game().SetAdvertOutcome(AdvertOutcome::Skip);
    Game().Tap(UpgradeButton);
    Game().Wait(9);
    EXPECT_EQ(TotalLevel(), levels);
    // The look must outlast a skipped video, since the next tap relies on it.
    EXPECT_TRUE(IsVideoLook());

    Game().SetAdvertOutcome(AdvertOutcome::Watch);
    Game().Tap(UpgradeButton);
    Game().Wait(9);
    EXPECT_EQ(TotalLevel(), levels + 1);
    EXPECT_FALSE(IsVideoLook());
    EXPECT_EQ(Profile().Gold(), gold);
    // An upgrade paid with a video raises the level by one but leaves both the gold and the next
    // price alone.
    EXPECT_EQ(Profile().CurrentUpgradePrice, price);
    EXPECT_THAT(TakeEventNames(), testing::IsSupersetOf({"reward_show_upgrade_army", "ads_completed"}));

    Restart();
    EXPECT_EQ(TotalLevel(), levels + 1);
}

TEST_F(VideoUpgrade, TheClickIsTrackedAsAvailableOnlyWhenTheVideoStarts)
{
    StartAt({.waves = 30});
    for (const auto& [outcome, available] :
         {std::pair{AdvertOutcome::None, "False"}, std::pair{AdvertOutcome::Skip, "True"}}) {
        // Sets the look directly instead of waiting for chance, and does so anew for each outcome.
        Ui().MainBottomUiPanel->IsVideoReplaceUpgrade = true;
        Game().SetAdvertOutcome(outcome);
        // Takes out the events reported so far, so that the check below sees those of this tap.
        Game().Events();
        Game().Tap(UpgradeButton);
        Game().Wait(9);
        EXPECT_THAT(Game().Events(),
                    testing::Contains(Platform::ReportedEvent{"buy_slot_click", {{"avaiable", available}}}))
            << available;
    }
}

TEST_F(VideoUpgrade, IsNotOfferedWhenNothingCanBeUpgraded)
{
    SetPref("i_u_vur", 1);
    std::vector<Squad> maxed;
    for (const SoldierType type : {SoldierType::Swordman, SoldierType::Archer, SoldierType::Lancer})
        maxed.push_back({type, 5, 10});
    StartAt({.waves = 4, .army = maxed, .castleLevel = 10});
    // Gold in the band where the video would be offered, were there anything left to upgrade.
    const std::uint64_t price = Profile().CurrentUpgradePrice;
    // This adds 9/16 of the price: for 1600 it is 800 + 100 = 900, inside the band from 800 to
    // 1600. The changes by one coin below cancel out in pairs.
    Profile().AddGold(static_cast<std::int64_t>(price / 2 + price / 16));
    // Each change of gold is one chance in two for the video look.
    for (int change = 0; change < 8; ++change)
        Profile().AddGold(change % 2 == 0 ? 1 : -1);
    // Without these two checks the offer could be missing merely because the gold lay outside the
    // band.
    ASSERT_GE(Profile().Gold() * 2, price);
    ASSERT_LT(Profile().Gold(), price);
    EXPECT_FALSE(Controller().videoUpgradeReplaceController->CheckVideoUpgradeState());
    EXPECT_FALSE(IsVideoLook());
}

} // namespace
} // namespace Pellmark

/*
 * Plays the lucky spin wheel through its buttons and checks its profile for prizes, cooldowns and
 * saved state. A free spin starts a cooldown during which a video buys a spin, and the end of the
 * cooldown brings the free spin back. The tests move time by waiting, by sending the game to the
 * background or by restarting it, and they also kill it in the middle of a spin. The first spin
 * always pays the prize in slot 2, which several tests rely on.
 */
#include "economy/luckyspin/LuckySpinProfile.h"
#include "engine/core/Errors.h"
#include "shell/core/GameManager.h"
#include "shell/profile/PlayerProfile.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

using enum SoldierType;
using testing::IsSupersetOf;

constexpr auto HomeButton = "LuckySpinHomeUI.OnClicked";
constexpr auto SpinButton = "LuckySpinUIPanel.OnSpinClick";
constexpr auto CloseButton = "LuckySpinUIPanel.CloseUIElement";
constexpr auto CollectButton = "LuckySpinUIPanel.CloseRewardPanel";

class LuckySpinTest : public PlayTest {
protected:
    void OpenWheel()
    {
        Game().Tap(HomeButton);
        Game().Until("LuckySpinUIPanel", 2);
    }

    void SpinToTheEnd()
    {
        Game().Tap(SpinButton);
        // Either button can end the wait: the collect button when a prize is to be claimed, the
        // close button when there is none, as after a skipped video. The choice is made after
        // another half second, and the helper ends with the close button ready, so calls can
        // follow one another.
        Game().WaitFor([this] { return Game().CanTap(CloseButton) || Game().CanTap(CollectButton); }, 12, "the wheel");
        Game().Wait(0.5);
        if (Game().CanTap(CollectButton))
            Game().Tap(CollectButton);
        Game().Until(CloseButton, 2);
    }

    /// Takes the free spin without the wheel, sits its cooldown out in the background, and gives its length.
    int PassCoolDown()
    {
        Spins().Spin();
        // Read straight after the spin, so it is the full length of the cooldown. Staying away for
        // exactly that long must bring the free spin back, which lets callers chain these calls.
        const int seconds = Spins().SecondsToFreeSpin();
        Game().Background(seconds);
        Game().Step(2);
        EXPECT_EQ(Spins().SpinState, LuckySpinState::FreeSpin);
        return seconds;
    }

    // Looked up at each call, so no reference is kept across a restart.
    static LuckySpinProfile& Spins() { return *Profile().luckySpinProfile; }
};

TEST_F(LuckySpinTest, OpensAtTheEighthWaveUnlessSwitchedOff)
{
    StartAt({.waves = 7});
    EXPECT_FALSE(Game().CanTap(HomeButton));
    // The eighth win happens in play, so the button must appear without a restart.
    WinWave();
    OpenWheel();
    EXPECT_TRUE(Spins().IsCompleteTut);

    SetRemote("is_lucky_spin_view", false);
    Restart();
    DismissPopups();
    EXPECT_FALSE(Game().CanTap(HomeButton));
}

TEST_F(LuckySpinTest, ItsOpeningWaveMarksTheSecretShopsAsOpened)
{
    for (const int waves : {7, 8}) {
        SetProgress({.waves = waves});
        Start();
        // The keys are read from the save after the game has quit, and the next round then writes
        // its own progress.
        Game().Quit();
        for (const char* key : {"i_o_f_s", "i_o_f_s2", "i_o_f_s3"})
            EXPECT_EQ(SavedInt(key), waves == 8 ? 1 : 0) << key << " at wave " << waves;
    }
}

TEST_F(LuckySpinTest, AFreeSpinThenAVideoSpinAndBothTroopPrizesArePaid)
{
    StartAt({.waves = 8});
    OpenWheel();
    SpinToTheEnd();
    // The two lancers just won are not in the army yet; they are counted after the restart below.
    EXPECT_EQ(Profile().GetSoldier(Lancer).Count, 0);

    Game().SetAdvertOutcome(Platform::AdvertOutcome::Skip);
    SpinToTheEnd();
    // A skipped video must cost nothing: the video spin is still on offer.
    EXPECT_EQ(Spins().SpinState, LuckySpinState::VideoSpin);

    Game().SetAdvertOutcome(Platform::AdvertOutcome::Watch);
    // Every slot gets the same single dragon, so the result does not depend on where the wheel
    // stops.
    std::ranges::fill(Spins().ItemInfoList,
                      LuckySpinItemInfo{LuckySpinItemType::Troop, static_cast<std::uint64_t>(Dragon), 1, {}});
    SpinToTheEnd();
    EXPECT_FALSE(Game().CanTap(SpinButton));
    Game().Tap(CloseButton);
    Game().Wait(1);
    EXPECT_THAT(TakeEventNames(),
                IsSupersetOf({"lucky_spin_home_click", "lucky_spin_start", "reward_lucky_spin", "ads_completed"}));

    Restart();
    EXPECT_EQ(Profile().GetSoldier(Lancer).Count, 2);
    EXPECT_EQ(Profile().GetSoldier(Dragon).Count, 1);
    // The saved list holds both prizes: key 2 with the two lancers and key 9 with the one dragon.
    EXPECT_EQ(SavedString("r_s_l"), R"([{"Key":2,"Value":2},{"Key":9,"Value":1}])");
}

/// On iPhone the game's time runs on under an advert, so the cooldown can end while the video spin's video plays.
class LuckySpinLateVideo : public LuckySpinTest, public testing::WithParamInterface<Platform::PlatformKind> {};

TEST_P(LuckySpinLateVideo, AVideoSpinWhoseCoolDownEndsDuringItsVideoLeavesTheFreeSpinOpen)
{
    options.platform = GetParam();
    StartAt({.waves = 8});
    OpenWheel();
    SpinToTheEnd();
    ASSERT_EQ(Spins().SpinState, LuckySpinState::VideoSpin);
    // Leaves at most three seconds on the cooldown, so it runs out while the video spin is still
    // under way.
    while (Spins().SecondsToFreeSpin() > 3)
        Game().Wait(0.5);

    SpinToTheEnd();
    // The video spin began before the free spin was due. If its end set the state back to
    // VideoSpin, the player would lose the free spin that came meanwhile.
    EXPECT_EQ(Spins().SpinState, LuckySpinState::FreeSpin);

    // The free spin is the day's second, with the second cooldown.
    SpinToTheEnd();
    EXPECT_EQ(Spins().SpinState, LuckySpinState::VideoSpin);
    // Less the wheel's turn.
    EXPECT_NEAR(Spins().SecondsToFreeSpin(), 900, 10);
}

INSTANTIATE_TEST_SUITE_P(Platforms, LuckySpinLateVideo,
                         testing::Values(Platform::PlatformKind::Android, Platform::PlatformKind::IPhone),
                         [](const auto& param) { return std::string(NameOf(param.param)); });

TEST_F(LuckySpinTest, GoldIsPaidAtTheStopAndNoSpinStartsBeforeIt)
{
    StartAt({.waves = 8});
    OpenWheel();
    const LuckySpinItemInfo doubleGold = Spins().ItemInfoList[5];
    // The first spin lands on slot 2, so putting the double gold there makes it the prize.
    Spins().ItemInfoList[2] = doubleGold;
    Game().Tap(SpinButton);
    // Longer than the first cooldown of 300 seconds, so a free spin is already due while the wheel
    // still turns. The button must stay closed all the same, and the gold unpaid.
    Game().Background(400);
    Game().Wait(1);
    EXPECT_FALSE(Game().CanTap(SpinButton));
    EXPECT_EQ(Profile().Gold(), 0u);

    Game().Until(SpinButton, 5);
    EXPECT_EQ(Profile().Gold(), 2u * static_cast<std::uint64_t>(Manager().GetCurrentWaveTotalGold()));
}

TEST_F(LuckySpinTest, ACrashDuringASpinKeepsThePrizeAndTheCoolDown)
{
    StartAt({.waves = 8});
    OpenWheel();
    Game().Tap(SpinButton);
    // Ends the game without an orderly quit, so the prize and the cooldown must have been saved by
    // the time the wheel began to turn.
    Game().Kill();
    Start();
    EXPECT_EQ(Profile().GetSoldier(Lancer).Count, 2);
    EXPECT_EQ(Spins().SpinState, LuckySpinState::VideoSpin);

    const int left = Spins().SecondsToFreeSpin();
    Restart(100);
    // Time away counts too: 100 seconds between the runs take about 100 off the cooldown.
    EXPECT_NEAR(Spins().SecondsToFreeSpin(), left - 100, 10);
    Restart(86400);
    EXPECT_EQ(Spins().SpinState, LuckySpinState::FreeSpin);
}

TEST_F(LuckySpinTest, CoolDownsGrowUntilMidnightAndThenStartAgain)
{
    // A fixed morning hour, because the cooldowns below depend on how far away midnight is.
    options.now = *Platform::ParseLocalTime("2026-03-02T10:00:00");
    StartAt({.waves = 8});
    for (const int seconds : {300, 900, 1800, 3600})
        EXPECT_EQ(PassCoolDown(), seconds);
    // Midnight is 14 hours, or 50400 seconds, after the start, and the four cooldowns took 300 +
    // 900 + 1800 + 3600 = 6600. The fifth lasts for the remaining 43800, and after midnight the
    // row starts again at 300.
    EXPECT_NEAR(PassCoolDown(), 14 * 3600 - 6600, 15);
    EXPECT_EQ(PassCoolDown(), 300);

    // It is 300 seconds past midnight, so this leaves 60 before the next one. The day's second
    // cooldown would be 900, but midnight cuts it to 60.
    Game().Background(86400 - 300 - 60);
    EXPECT_NEAR(PassCoolDown(), 60, 2);
    EXPECT_EQ(PassCoolDown(), 300);
}

TEST_F(LuckySpinTest, TroopTiersFollowTheUnlockOrder)
{
    StartAt({.waves = 0});
    // The unlocks add up from call to call: the last one runs with the archer, lancer, mage,
    // dragon and angel all unlocked. The slots are filled anew each time, since an unlock alone is
    // not expected to change them.
    const auto tiersAfter = [](std::initializer_list<SoldierType> unlocks) {
        for (const SoldierType kind : unlocks)
            Profile().ForceUnlockSoldier(kind);
        Spins().GetItemInfos();
        const auto& slots = Spins().ItemInfoList;
        return std::array{slots[4].Kind(), slots[2].Kind(), slots[0].Kind()};
    };
    EXPECT_EQ(tiersAfter({}), (std::array{Lancer, Archer, Dragon}));
    EXPECT_EQ(tiersAfter({Archer, Lancer, Mage}), (std::array{Archer, Lancer, Dragon}));
    EXPECT_EQ(tiersAfter({Dragon, Angel}), (std::array{Mage, Dragon, Angel}));
}

TEST_F(LuckySpinTest, TheFirstSpinMustLandOnTheWheel)
{
    Start();
    // Reading must refuse the 8 with a DataError at once, rather than hand back data that fails at
    // the first spin.
    EXPECT_THROW(LuckySpinData::Read(Json::Load("data/lucky_spin.json"), 8), DataError);
}

} // namespace
} // namespace Pellmark

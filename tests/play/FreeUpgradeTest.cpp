/*
 * Plays the timed offer that gives one upgrade for watching a video, in its two forms: a home
 * button with a one-time explanation, and a pop-up with two cards. Remote values and prefs are set
 * before StartAt, so that the game starts with them. The tests then tap, wait out the advert and
 * compare TotalLevel with its earlier value, which shows that exactly one level was paid. Saved
 * values are read after a Restart, so they also show what outlives the run. The parameterized
 * fixtures repeat this with the offer running out before or during the video.
 */
#include "engine/assets/Localization.h"
#include "engine/ui/layout/Layouts.h"
#include "play/ArmyOffersLook.h"
#include "progression/upgrade/FreeUpgradeTroopController.h"
#include "progression/upgrade/FreeUpgradeTroopProfile.h"
#include "progression/upgrade/UpgradeTroopUIHome.h"
#include "shell/data/RemoteValues.h"
#include "shell/home/MainRightUIPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

// Adds the castle's level to that of every soldier kind, so a free upgrade moves the sum by one
// wherever it lands. It cannot tell which kind was raised, so tests that care read that level too.
// It stands outside the unnamed namespace because it is a member of a fixture from a header.
int ArmyOffersTest::TotalLevel()
{
    int total = Profile().AllyCastleLevel;
    for (const SoldierType type : SoldierKinds)
        total += Profile().GetSoldier(type).Level;
    return total;
}

namespace {

using Platform::AdvertOutcome;
using Platform::PlatformKind;
using testing::AllOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// This button can be tapped only while an offer runs, so the tests use it as the sign of one.
constexpr auto HomeButton = "MainRightUIPanel.OnUpgradeTroopClick";
constexpr auto WatchButton = "FreeUpgradeTroopPanel.OnWatchVideoClick";
constexpr auto CardButton = "FreeUpgradeCardInfo.OnUpgradeVideoClick";
constexpr double VideoSeconds = 9;

class FreeUpgrade1 : public ArmyOffersTest {};

TEST_F(FreeUpgrade1, WaitsForItsWave)
{
    // One wave short of the first offer, which is due at 24.
    StartAt({.waves = 23});
    EXPECT_FALSE(Game().CanTap(HomeButton));
    Restart();
    // The first value is the wave count at which the next offer is due, the second the seconds
    // that a running offer has left, with 0 for none.
    EXPECT_EQ(SavedInt("u_a_r_t"), 24);
    EXPECT_EQ(SavedInt("s_u_a_r_t"), 0);
}

TEST_F(FreeUpgrade1, ExplainsOnceThenUpgradesForAVideo)
{
    // A squad is given as kind, count and level: twelve swordmen at level 3.
    StartAt({.waves = 24, .army = {{SoldierType::Swordman, 12, 3}}});
    Game().Until(HomeButton, 5);
    const int levels = TotalLevel();

    // A skipped video grants nothing, and the offer keeps running, also across a restart.
    Game().Tap(HomeButton);
    Game().Until("FreeUpgradeTroopPanel", 2);
    Look("FreeUpgradeTroopPanel");
    Game().SetAdvertOutcome(AdvertOutcome::Skip);
    Game().Tap(WatchButton);
    Game().Wait(VideoSeconds);
    EXPECT_EQ(TotalLevel(), levels);
    EXPECT_TRUE(Game().CanTap(HomeButton));
    // This event reports that the video was asked for, not that it paid, so a skipped one sends it
    // too.
    EXPECT_THAT(TakeEventNames(), Contains("reward_free_upgrade_troop"));
    // The 600 is twice the offer's 300 seconds. More than 280 must still be left, so the offer's
    // clock stands still between runs, and the margin of 20 covers the seconds played here.
    Restart(600);
    DismissPopups();
    const int left = SavedInt("s_u_a_r_t");
    EXPECT_GT(left, 280);
    EXPECT_LT(left, 300);
    // Zero marks the explanation as seen. FreeUpgradeLateVideo sets the same value to go straight
    // to the video.
    EXPECT_EQ(SavedInt("u_a_f_c"), 0);
    Game().Until(HomeButton, 5);

    // The explanation is not shown again: the click goes to the video.
    Game().SetAdvertOutcome(AdvertOutcome::Watch);
    Game().Tap(HomeButton);
    EXPECT_FALSE(Game().IsShown("FreeUpgradeTroopPanel"));
    Game().Wait(VideoSeconds);
    EXPECT_EQ(TotalLevel(), levels + 1);
    EXPECT_FALSE(Game().CanTap(HomeButton));
    EXPECT_THAT(TakeEventNames(), IsSupersetOf({"reward_free_upgrade_troop", "ads_completed"}));

    Restart();
    EXPECT_EQ(TotalLevel(), levels + 1);
    EXPECT_EQ(SavedInt("s_u_a_r_t"), 0);
    // The next offer is due five waves after the one at 24.
    EXPECT_EQ(SavedInt("u_a_r_t"), 29);
    EXPECT_FALSE(Game().CanTap(HomeButton));
}

TEST_F(FreeUpgrade1, TheDirectHomeButtonOnlyReportsItsVideo)
{
    StartAt({.waves = 24, .army = {{SoldierType::Swordman, 12, 3}}});
    // The layout has to be defined before SpawnFrom asks for it by name. Its view and action
    // together make the name that the taps below use.
    World::Use<Layouts>().Define("test/UpgradeTroopUIHome", R"(
        <button view="UpgradeTroopUIHome" action="OnClick" size="135,170" anchor="centre" pos="0,100">
          <text name="countDownTxt" fontSize="26" size="124,34"/>
        </button>)");
    SpawnFrom<UpgradeTroopUIHome>("test/UpgradeTroopUIHome", *Ui().MainRightPanel);
    const int levels = TotalLevel();

    // While an offer runs, the button has nothing to start.
    Game().Events();
    // The events so far have just been read and dropped, so anything found below comes from this
    // tap.
    Game().Tap("UpgradeTroopUIHome.OnClick");
    EXPECT_THAT(Game().Events(), testing::IsEmpty());

    // Once it is due again, a tap starts one and asks for its video, which pays nothing here.
    Game().Wait(301);
    // The first offer moved the due wave ahead. Setting it back to the current count makes a new
    // offer due without winning the waves in between.
    FreeUpgrade().profile.NextventShowWave = Profile().WaveCount;
    Game().SetAdvertOutcome(AdvertOutcome::Watch);
    Game().Tap("UpgradeTroopUIHome.OnClick");
    Game().Wait(VideoSeconds);
    EXPECT_EQ(TotalLevel(), levels);
    EXPECT_TRUE(FreeUpgrade().IsEventShowing());
    const std::vector<Platform::ReportedEvent> events = Game().Events();
    EXPECT_THAT(events, Contains(testing::Field(&Platform::ReportedEvent::name, "reward_free_upgrade_troop")));
    const Platform::ReportedEvent completed{.name = "ads_completed", .parameters = {{"ad_position", 1}}};
    EXPECT_THAT(events, Contains(completed));
}

TEST_F(FreeUpgrade1, EndsWithItsTimeAndComesBackAfterItsWaves)
{
    StartAt({.waves = 24});
    Game().Until(HomeButton, 5);
    // One second past the offer's 300.
    Game().Wait(301);
    EXPECT_FALSE(Game().CanTap(HomeButton));
    // The win brings the count to 25, still short of the 29 at which the offer returns.
    WinWave();
    EXPECT_FALSE(Game().CanTap(HomeButton));
    Restart();
    EXPECT_EQ(SavedInt("u_a_r_t"), 29);
}

TEST_F(FreeUpgrade1, TheExplanationLeftOpenPastItsTimeStillPaysOnce)
{
    // A short offer, so that the wait of 11 seconds below outlasts it while the explanation is
    // open.
    SetRemote("free_upgrade_duration", 10);
    StartAt({.waves = 24, .army = {{SoldierType::Swordman, 12, 3}}});
    Game().Tap(HomeButton);
    Game().Until(WatchButton, 2);
    Game().Wait(11);
    ASSERT_FALSE(FreeUpgrade().IsEventShowing());
    ASSERT_FALSE(Game().CanTap(HomeButton));
    const int levels = TotalLevel();

    // The positions are noted before the first tap, because that tap may change what can be tapped
    // by name. The touch below then hits the same spot a second time, as a double tap would, and
    // must not pay again.
    const UiReport shown = Game().Ui();
    Game().Tap(WatchButton);
    for (const UiReport::Button& button : shown.buttons) {
        if (button.name == WatchButton)
            Game().Touch(button.rect.Centre());
    }
    Game().Wait(VideoSeconds);
    EXPECT_EQ(TotalLevel(), levels + 1);
    EXPECT_FALSE(Game().IsShown("FreeUpgradeTroopPanel"));
    EXPECT_THAT(TakeEventNames(), IsSupersetOf({"reward_free_upgrade_troop", "ads_completed"}));

    Restart();
    EXPECT_EQ(TotalLevel(), levels + 1);
    EXPECT_FALSE(Game().CanTap(HomeButton));
}

TEST_F(FreeUpgrade1, SwitchedOffClearsARunningOffer)
{
    // An offer with 120 seconds left is planted in the save. Wave 30 is late enough for one, so
    // only the switch can be what takes it away.
    SetPref("s_u_a_r_t", 120);
    SetRemote("is_free_upgrade_view", false);
    StartAt({.waves = 30});
    EXPECT_FALSE(Game().CanTap(HomeButton));
    Restart();
    EXPECT_EQ(SavedInt("s_u_a_r_t"), 0);
}

TEST_F(FreeUpgrade1, NothingToUpgradeStartsNoOffer)
{
    // At wave 4 these three kinds and the castle are all that an upgrade could go to, and level 10
    // is the top for each. The start wave is lowered to 4 so that the offer would otherwise be
    // due.
    std::vector<Squad> maxed;
    for (const SoldierType type : {SoldierType::Swordman, SoldierType::Archer, SoldierType::Lancer})
        maxed.push_back({type, 5, 10});
    SetRemote("free_upgrade_start_wave", 4);
    StartAt({.waves = 4, .army = maxed, .castleLevel = 10});
    EXPECT_FALSE(Game().CanTap(HomeButton));
}

class FreeUpgrade2 : public ArmyOffersTest {
protected:
    // Type 1 selects the second form. Setting it in the constructor puts it ahead of every
    // StartAt.
    FreeUpgrade2() { SetRemote("free_upgrade_type", 1); }
};

TEST_F(FreeUpgrade2, UpgradesTheChosenCard)
{
    StartAt({.waves = 24, .army = {{SoldierType::Swordman, 12, 3}, {SoldierType::Archer, 6, 4}}});
    Game().Tap(HomeButton);
    Game().Until("FreeUpgradeTroopPanel2", 2);
    Game().Wait(0.6);
    Look("FreeUpgradeTroopPanel2");
    // The slots are read once the pop-up is open, and index 0 of the card button belongs to the
    // first of them.
    const SoldierType first = FreeUpgrade().profile.soliderSlot1;
    const SoldierType second = FreeUpgrade().profile.soliderSlot2;
    EXPECT_NE(first, second);
    EXPECT_NE(first, SoldierType::None);
    EXPECT_THAT(Game().Text("FreeUpgradeTroopPanel2.countdownTxt"), testing::StartsWith(Localize("T_End") + " "));
    const int firstLevel = Profile().GetSoldier(first).Level;
    const int levels = TotalLevel();

    Game().SetAdvertOutcome(AdvertOutcome::Skip);
    Game().Tap(CardButton, 0);
    Game().Wait(VideoSeconds);
    EXPECT_EQ(TotalLevel(), levels);
    // After a skipped video the pop-up stays open, whereas a paid one closes it below.
    EXPECT_TRUE(Game().IsShown("FreeUpgradeTroopPanel2"));

    // The cards are kept across a restart while the offer runs.
    Restart();
    DismissPopups();
    // Each slot is saved as the number of its soldier type, so the same two cards must come back
    // rather than a new draw.
    EXPECT_EQ(SavedInt("f_u_s1_info"), static_cast<int>(first));
    EXPECT_EQ(SavedInt("f_u_s2_info"), static_cast<int>(second));
    Game().Tap(HomeButton);
    Game().Until("FreeUpgradeTroopPanel2", 2);
    Game().SetAdvertOutcome(AdvertOutcome::Watch);
    Game().Tap(CardButton, 0);
    Game().Wait(VideoSeconds);
    EXPECT_FALSE(Game().IsShown("FreeUpgradeTroopPanel2"));
    EXPECT_FALSE(Game().CanTap(HomeButton));
    EXPECT_EQ(Profile().GetSoldier(first).Level, firstLevel + 1);
    EXPECT_EQ(TotalLevel(), levels + 1);
    EXPECT_THAT(TakeEventNames(), IsSupersetOf({"reward_free_upgrade_troop2", "ads_completed"}));

    Restart();
    EXPECT_EQ(Profile().GetSoldier(first).Level, firstLevel + 1);
    EXPECT_EQ(SavedInt("s_u_a_r_t"), 0);
}

TEST_F(FreeUpgrade2, ACardAtTheTopLevelIsDrawnAgain)
{
    // A running offer is planted together with its two cards. The archer's card is out of date,
    // since the army below already has archers at level 10, so the saved pair cannot be shown as
    // it is.
    SetPref("s_u_a_r_t", 200);
    SetPref("f_u_s1_info", static_cast<int>(SoldierType::Archer));
    SetPref("f_u_s2_info", static_cast<int>(SoldierType::Swordman));
    StartAt({.waves = 24, .army = {{SoldierType::Swordman, 12, 3}, {SoldierType::Archer, 6, 10}}});
    Game().Tap(HomeButton);
    Game().Until("FreeUpgradeTroopPanel2", 2);
    for (const SoldierType card : {FreeUpgrade().profile.soliderSlot1, FreeUpgrade().profile.soliderSlot2})
        EXPECT_LT(Profile().GetSoldier(card).Level, MaxUpgradeLevel);
    // Opening the pop-up only shows the cards, and the video is not asked for until one is tapped.
    EXPECT_THAT(TakeEventNames(), Not(Contains("reward_free_upgrade_troop2")));
}

TEST_F(FreeUpgrade2, OneKindLeftIsOnBothCards)
{
    // Only the lancers are below the top level here, so the two slots cannot differ as they do
    // with more kinds to choose from. The second card must pay like the first, taking them from
    // level 3 to 4.
    SetRemote("free_upgrade_start_wave", 4);
    StartAt({.waves = 4,
             .army = {{SoldierType::Swordman, 5, 10}, {SoldierType::Archer, 5, 10}, {SoldierType::Lancer, 5, 3}},
             .castleLevel = 10});
    Game().Tap(HomeButton);
    Game().Until("FreeUpgradeTroopPanel2", 2);
    EXPECT_EQ(FreeUpgrade().profile.soliderSlot1, SoldierType::Lancer);
    EXPECT_EQ(FreeUpgrade().profile.soliderSlot2, SoldierType::Lancer);
    Game().Tap(CardButton, 1);
    Game().Wait(VideoSeconds);
    EXPECT_EQ(Profile().GetSoldier(SoldierType::Lancer).Level, 4);
}

/// The second form's pop-up left open until its offer has run out, on a phone whose adverts hold the game's time and on
/// one whose adverts let it run on, with a video that plays, is closed early or fails to show.
class FreeUpgradeRunOut : public ArmyOffersTest,
                          public testing::WithParamInterface<std::tuple<PlatformKind, AdvertOutcome>> {
protected:
    FreeUpgradeRunOut()
    {
        options.platform = std::get<PlatformKind>(GetParam());
        SetRemote("free_upgrade_type", 1);
        SetRemote("free_upgrade_duration", 10);
    }

    /// Only Android's early close goes unpaid: an iPhone video pays however it closes, and one that fails to show is
    /// not the player's fault.
    static bool Pays()
    {
        // Of the six combinations, only Android with a skipped advert gives false.
        return std::get<PlatformKind>(GetParam()) != PlatformKind::Android ||
               std::get<AdvertOutcome>(GetParam()) != AdvertOutcome::Skip;
    }
};

TEST_P(FreeUpgradeRunOut, ACardStillPaysTheOfferOnce)
{
    StartAt({.waves = 24, .army = {{SoldierType::Swordman, 12, 3}, {SoldierType::Archer, 6, 4}}});
    Game().Tap(HomeButton);
    Game().Until(CardButton, 2);
    // One second more than the offer lasts, so the pop-up is now open without a running offer
    // behind it.
    Game().Wait(11);
    ASSERT_FALSE(FreeUpgrade().IsEventShowing());
    ASSERT_FALSE(Game().CanTap(HomeButton));
    const SoldierType first = FreeUpgrade().profile.soliderSlot1;
    const int firstLevel = Profile().GetSoldier(first).Level;
    const int levels = TotalLevel();
    // Drops the events so far, so that the request for the video found below can only come from
    // the taps that follow.
    TakeEventNames();

    // The card tapped twice, and the other one after it.
    Game().SetAdvertOutcome(std::get<AdvertOutcome>(GetParam()));
    // The positions of both cards are noted before the first tap, since the touches go by place
    // and not by name.
    const UiReport shown = Game().Ui();
    Game().Tap(CardButton, 0);
    for (const UiReport::Button& card : shown.buttons) {
        if (card.name == CardButton)
            Game().Touch(card.rect.Centre());
    }
    Game().Wait(VideoSeconds);
    EXPECT_THAT(TakeEventNames(), Contains("reward_free_upgrade_troop2"));
    if (!Pays()) {
        // Nothing is granted, and the pop-up stays for another try.
        EXPECT_EQ(TotalLevel(), levels);
        Game().SetAdvertOutcome(AdvertOutcome::Watch);
        Game().Tap(CardButton, 0);
        Game().Wait(VideoSeconds);
    }
    // Each combination has been paid by now, five by the first tap and Android's skipped advert by
    // the second try. One level in total shows that the extra touches bought nothing, neither for
    // this card nor for the other.
    EXPECT_EQ(Profile().GetSoldier(first).Level, firstLevel + 1);
    EXPECT_EQ(TotalLevel(), levels + 1);
    EXPECT_FALSE(Game().IsShown("FreeUpgradeTroopPanel2"));
    EXPECT_FALSE(Game().CanTap(HomeButton));

    Restart();
    EXPECT_EQ(TotalLevel(), levels + 1);
    EXPECT_EQ(SavedInt("s_u_a_r_t"), 0);
    EXPECT_EQ(SavedInt("u_a_r_t"), 29);
    EXPECT_FALSE(Game().CanTap(HomeButton));
}

INSTANTIATE_TEST_SUITE_P(PlatformsAndAdverts, FreeUpgradeRunOut,
                         testing::Combine(testing::Values(PlatformKind::Android, PlatformKind::IPhone),
                                          testing::Values(AdvertOutcome::Watch, AdvertOutcome::Skip,
                                                          AdvertOutcome::Fail)),
                         [](const auto& param) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, and each must be unique within the suite.
                             return std::string(NameOf(std::get<PlatformKind>(param.param))) + "_" +
                                    std::string(NameOf(std::get<AdvertOutcome>(param.param)));
                         });

/// An offer that has a few seconds left when its video starts, on a phone whose adverts hold the game's time and on one
/// whose adverts let it run on, in both forms.
class FreeUpgradeLateVideo : public ArmyOffersTest,
                             public testing::WithParamInterface<std::tuple<PlatformKind, FreeUpgradeType>> {
protected:
    FreeUpgradeLateVideo()
    {
        options.platform = std::get<PlatformKind>(GetParam());
        SetRemote("free_upgrade_type", static_cast<int>(Form()));
        // The first form's explanation has been seen, so that its home button asks for the video.
        SetPref("u_a_f_c", 0);
    }

    static FreeUpgradeType Form() { return std::get<FreeUpgradeType>(GetParam()); }
    // With the explanation marked as seen, the first form asks for its video from the home button,
    // and the second does so from a card.
    static std::string_view VideoButton() { return Form() == FreeUpgradeType::FreeUpgrade2 ? CardButton : HomeButton; }

    /// Starts an offer and opens what asks for its video, then waits until the offer has that many seconds left.
    void OfferWithSecondsLeft(int seconds)
    {
        StartAt({.waves = 24, .army = {{SoldierType::Swordman, 12, 3}, {SoldierType::Archer, 6, 4}}});
        if (Form() == FreeUpgradeType::FreeUpgrade2)
            Game().Tap(HomeButton);
        Game().Until(VideoButton(), 5);
        // Looks every tenth of a second, so the offer is left with the asked number of seconds or
        // slightly less: for 4, about 3.9 to 4.
        while (FreeUpgrade().TimeCountDown().Current > seconds)
            Game().Wait(0.1);
    }
};

TEST_P(FreeUpgradeLateVideo, AVideoStartedWhileTheOfferStandsPaysItOnce)
{
    // Four seconds are fewer than the video takes, so on a phone whose game time runs on, the
    // offer ends before the reward arrives.
    OfferWithSecondsLeft(4);
    const int levels = TotalLevel();
    Game().Tap(VideoButton());
    if (options.platform == PlatformKind::IPhone) {
        // The game's time runs on under the advert, and the offer ends as it would without one.
        Game().Wait(4.5);
        EXPECT_FALSE(FreeUpgrade().IsEventShowing());
        EXPECT_EQ(TotalLevel(), levels);
    }
    Game().Wait(VideoSeconds);
    // The level is owed because the video began while the offer stood, whether or not the offer
    // ended under it.
    EXPECT_EQ(TotalLevel(), levels + 1);
    EXPECT_FALSE(FreeUpgrade().IsEventShowing());
    EXPECT_FALSE(Game().CanTap(HomeButton));
    EXPECT_FALSE(Game().IsShown("FreeUpgradeTroopPanel2"));
    EXPECT_THAT(TakeEventNames(), Contains("ads_completed"));

    Restart();
    EXPECT_EQ(TotalLevel(), levels + 1);
    EXPECT_EQ(SavedInt("s_u_a_r_t"), 0);
    EXPECT_EQ(SavedInt("u_a_r_t"), 29);
}

INSTANTIATE_TEST_SUITE_P(PlatformsAndForms, FreeUpgradeLateVideo,
                         testing::Combine(testing::Values(PlatformKind::Android, PlatformKind::IPhone),
                                          testing::Values(FreeUpgradeType::FreeUpgrade1,
                                                          FreeUpgradeType::FreeUpgrade2)),
                         [](const auto& param) {
                             return std::string(NameOf(std::get<PlatformKind>(param.param))) +
                                    (std::get<FreeUpgradeType>(param.param) == FreeUpgradeType::FreeUpgrade1 ? "Form1"
                                                                                                             : "Form2");
                         });

} // namespace
} // namespace Pellmark

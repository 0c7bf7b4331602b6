/*
 * Plays PvP through the buttons a player taps, in its two variants: a list of three opponents, and
 * a single duel chosen by a remote setting. A typical test starts past the unlocking wave, opens
 * the panel, weakens an opponent in memory, fights, leaves the result and then reads the PvP
 * state, often again after a restart. Both variants share the win counts, the renewal countdown
 * and the player's own record, while each stores its opponents separately. Remote settings and
 * stored values have to be set before the start that reads them.
 */
#include "battle/controller/BattleController.h"
#include "battle/pvp/PvpController.h"
#include "battle/pvp/PvpData.h"
#include "battle/pvp/PvpProfile.h"
#include "economy/flychest/FlyChestController.h"
#include "economy/specialoffer/SpecialOfferProfile.h"
#include "progression/summon/CheckWaveProfile.h"
#include "shell/core/GameController.h"
#include "shell/data/GameConfiguration.h"
#include "shell/profile/PlayerProfile.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

using enum SoldierType;
using Platform::ReportedEvent;
using testing::Each;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

// Each name joins a panel or component to its handler, which is how the driver finds what to tap.
// Several controls can share a name, as the rows of the list do; an index then picks one.
constexpr auto Icon = "PvpIcon.Click";
constexpr auto RowButton = "PlayerItemInfo.FightBattle";
constexpr auto RenewButton = "PvpUIPanel.ResetCountDown";
constexpr auto DuelFight = "Pvp2Panel.FightClick";
constexpr auto DuelRenew = "Pvp2Panel.ResetVideoClick";
constexpr auto Gift = "Pvp2Panel.GiftBoxClick";
constexpr auto Retry = "MainUIPanel.Retry";
constexpr auto Settings = "Setting.SettingClick";
/// As the game's settings have them.
constexpr int ShowIconWaves = 6;
constexpr int UnlockWaves = 25;
/// Past the wave that opens PvP.
constexpr int Waves = 30;

class PvpTest : public PlayTest {
protected:
    /// The result screen's reel always stops at x1, so that a win pays just the PvP gems.
    PvpTest() { SetRemote("xgold_percent", "1,0,0"); }

    // Looked up on each call and not kept, so a test can go on using it after a restart has built
    // a new game.
    static PvpController& Pvp() { return *Controller().PvpTotalController; }
    static PvpProfile& State() { return Pvp().pvpProfile; }

    // Popups must be out of the way and PvP unlocked, or the tap opens nothing and the wait runs
    // out.
    void OpenPanel(std::string_view panel)
    {
        Game().Tap(Icon);
        Game().Until(panel, 2);
    }

    /// Leaves the opponent of that strength a single recruit, whom a full deployment beats.
    static void Weaken(PlayerType type)
    {
        const SoldierInfo recruit{.Type = Swordman, .IsUnlocked = true, .Level = 1, .Count = 1};
        // ArmyOf tells which of the three armies belongs to the type. Comparing addresses finds
        // that very vector, so the change reaches the army the battle will use. It lives in memory
        // only, so call this after the last start and before the fight.
        for (std::vector<SoldierInfo>* army :
             {&Pvp().StrongerEnemySoldiers, &Pvp().EqualEnemySoldiers, &Pvp().WeakerEnemySoldiers}) {
            if (&Pvp().ArmyOf(type) == army)
                *army = {recruit};
        }
    }

    /// Taps a fight button and fights it out by taps: with every troop, or with none.
    void Fight(std::string_view button, int index, bool deploys)
    {
        // In the list, row 0 is the stronger opponent and row 2 the weaker one. The duel has one
        // button, so its index is 0.
        Game().Tap(button, index);
        Game().Until("InBattleBottomUIPanel", 10);
        EXPECT_EQ(Game().CanTap(Retry), button == DuelFight) << "only the duel offers Retry";
        EXPECT_FALSE(Game().CanTap(Settings)) << "the settings are folded away, as for any fight";
        if (deploys)
            DeployAll();
        // A lost fight offers PvP and the shop in place of Next.
        Game().WaitFor([this] { return Game().CanTap(NextButton) || Game().CanTap("GameOverUIPanel.PvpClick"); }, 180,
                       "the result");
    }

    // Returns copies, so that a list taken before a renewal can be compared with the one after it.
    std::vector<std::string> ListNames() const
    {
        std::vector<std::string> names;
        for (const PlayerInfo& player : State().playerInfos)
            names.push_back(player.Name);
        return names;
    }
};

TEST_F(PvpTest, TheButtonShowsTheWaveThatOpensItAndOpensAfterIt)
{
    // Five waves, one short of showing the button at all.
    StartAt({.waves = ShowIconWaves - 1});
    EXPECT_FALSE(Game().CanTap(Icon));

    Game().Quit();
    // The store is written between the quit and the next start. At 24 waves the button is visible
    // but still locked.
    SetProgress({.waves = UnlockWaves - 1});
    Start();
    DismissPopups();
    EXPECT_EQ(Game().Text("PvpIcon.levelUnlockTxt"), "Lv 4.4");
    // A locked button must ignore the tap; the second of waiting gives a wrongly opened panel time
    // to appear.
    Game().Tap(Icon);
    Game().Wait(1);
    EXPECT_FALSE(Game().IsShown("PvpUIPanel"));

    // The win that reaches the wave only counts it; the next one opens PvP.
    WinWave();
    EXPECT_EQ(Game().Text("PvpIcon.levelUnlockTxt"), "Lv 4.4");
    WinWave();
    EXPECT_EQ(Game().Text("PvpIcon.levelUnlockTxt"), "PvP");
    OpenPanel("PvpUIPanel");
    EXPECT_THAT(TakeEventNames(), testing::Contains("pvp_click"));
    // One name more than the three opponents in the list.
    EXPECT_THAT(Game().Texts("PlayerItemInfo.nameTxt"), SizeIs(4));

    // The remote setting hides the button, but the unlock already earned stays stored.
    SetRemote("is_pvp_view", false);
    Restart();
    DismissPopups();
    EXPECT_FALSE(Game().CanTap(Icon));
    EXPECT_TRUE(State().IsUnlock);
}

TEST_F(PvpTest, AListFightWonByTapsBeatsThatOpponentForGood)
{
    // Starting with no gems makes the balance after the win equal to the reward alone.
    StartAt({.waves = Waves, .gems = 0});
    OpenPanel("PvpUIPanel");
    Weaken(PlayerType::Weaker);
    Fight(RowButton, 2, true);
    LeaveResult();
    DismissPopups();
    // A PvP win must not move the campaign forward.
    EXPECT_EQ(Profile().WaveCount, Waves);
    EXPECT_EQ(Profile().Gem(), Config().pvpRewardGem);

    OpenPanel("PvpUIPanel");
    EXPECT_EQ(Game().Text("PlayerItemInfo.winTxt", 1), "Beaten");
    Game().Tap(RowButton, 2);
    Game().Wait(1);
    EXPECT_TRUE(Game().IsShown("PvpUIPanel")) << "a beaten opponent is not fought again";

    // The win has to come back from the store, and only for the opponent who was beaten.
    Restart();
    EXPECT_TRUE(State().playerInfos[2].IsWin);
    EXPECT_FALSE(State().playerInfos[0].IsWin);
    EXPECT_EQ(State().PvpWinBattleCount, 1);
    EXPECT_EQ(State().userInfo.WinNumber, 1);
    EXPECT_THAT(SavedString("player_info"), testing::HasSubstr(R"("IsWin":true)"));
}

TEST_F(PvpTest, BeatingTheWholeListBringsANewOneAndTheWinsGoOnCounting)
{
    StartAt({.waves = Waves});
    // Two wins are recorded directly through the controller, so that only the deciding third has
    // to be fought. SetPlayerType chooses whom SetWinPlayer marks, so it goes first.
    for (const PlayerType beaten : {PlayerType::Stronger, PlayerType::Equal}) {
        ASSERT_TRUE(Pvp().SetPlayerType(beaten));
        Pvp().SetWinPlayer();
    }
    const std::vector<std::string> before = ListNames();
    OpenPanel("PvpUIPanel");
    Weaken(PlayerType::Weaker);
    Fight(RowButton, 2, true);
    LeaveResult();

    EXPECT_THAT(State().playerInfos, Each(testing::Field(&PlayerInfo::IsWin, false)));
    EXPECT_NE(ListNames(), before);
    // This count starts over with the new list, while the player's total of 3 wins is kept.
    EXPECT_EQ(State().PvpWinBattleCount, 0);
    EXPECT_EQ(State().userInfo.WinNumber, 3);
    EXPECT_GT(State().playerInfos[0].Power, 0);
}

TEST_F(PvpTest, AListFightLostByTapsOffersTheListAgain)
{
    StartAt({.waves = Waves});
    OpenPanel("PvpUIPanel");
    // With no troops deployed the fight is lost without weakening or strengthening anyone.
    Fight(RowButton, 0, false);
    Game().Tap("GameOverUIPanel.PvpClick");
    Game().Until("PvpUIPanel", 10);
    EXPECT_THAT(State().playerInfos, Each(testing::Field(&PlayerInfo::IsWin, false)));
    EXPECT_EQ(State().userInfo.WinNumber, 0);
    // Returning through the list must also leave the finished battle, or the next fight could not
    // start.
    EXPECT_EQ(Controller().State, GameState::PreBattle);
}

TEST_F(PvpTest, RenewalIsFreeThenTakesAVideoUntilItsCountdownOrANewDay)
{
    StartAt({.waves = Waves});
    // A copy, because the restarts below replace the data it comes from.
    const std::vector<int> waits = Pvp().Data().NextFreeResetTimeList;
    OpenPanel("PvpUIPanel");
    EXPECT_THAT(Game().Texts("PvpUIPanel.countdownTxt"), testing::IsEmpty());

    std::vector<std::string> names = ListNames();
    Game().Tap(RenewButton);
    Game().Wait(1.5);
    EXPECT_NE(ListNames(), names);
    EXPECT_EQ(State().pvpState, PvpState::VideoReset);
    // The first renewal applies waits[1] and the second waits[2]. The tolerance covers the time
    // spent tapping and waiting.
    EXPECT_NEAR(State().nextFreeResetCountDown, waits[1], 2);
    EXPECT_THAT(Game().Text("PvpUIPanel.countdownTxt"), testing::StartsWith("Free Reset in "));

    names = ListNames();
    // A video broken off earns nothing, so the same names must remain.
    Game().SetAdvertOutcome(Platform::AdvertOutcome::Skip);
    Game().Tap(RenewButton);
    Game().Wait(3);
    EXPECT_EQ(ListNames(), names);

    Game().SetAdvertOutcome(Platform::AdvertOutcome::Watch);
    Game().Tap(RenewButton);
    Game().Wait(7);
    EXPECT_NE(ListNames(), names);
    EXPECT_NEAR(State().nextFreeResetCountDown, waits[2], 2);
    EXPECT_THAT(TakeEventNames(), IsSupersetOf({"reward_show_reset_pvp_player", "ads_completed"}));

    // The 100 seconds away count towards the wait. The wider tolerance allows for starting and
    // closing popups.
    Restart(100);
    DismissPopups();
    EXPECT_EQ(State().pvpState, PvpState::VideoReset);
    EXPECT_NEAR(State().nextFreeResetCountDown, waits[2] - 100, 12);

    // The whole wait is longer than what is left of it, so the countdown ends in the background
    // and the next steps have to notice.
    Game().Background(waits[2]);
    Game().Step(2);
    EXPECT_EQ(State().pvpState, PvpState::FreeReset);
    // Two renewals on top of the starting 1; a countdown running out adds nothing.
    EXPECT_EQ(State().ResetPvpCount, 3);

    // 86400 seconds are one day, which sets the count back to 1.
    Restart(86400);
    EXPECT_EQ(State().ResetPvpCount, 1);
    EXPECT_EQ(State().pvpState, PvpState::FreeReset);
}

TEST_F(PvpTest, ARenewalWhoseCountdownHasRunOutIsFree)
{
    StartAt({.waves = Waves});
    // Sets up the moment when the countdown is at zero but the state still asks for a video.
    State().pvpState = PvpState::VideoReset;
    State().nextFreeResetCountDown = 0;
    OpenPanel("PvpUIPanel");
    // With no video to be had, new names can only come from a free renewal.
    Game().SetAdvertOutcome(Platform::AdvertOutcome::None);
    const std::vector<std::string> names = ListNames();
    Game().Tap(RenewButton);
    Game().Wait(1.5);
    EXPECT_NE(ListNames(), names);
}

TEST_F(PvpTest, AnOpponentWithoutTroopsIsNotFoughtAndAPlayerWithoutAnyLosesWithTheCastle)
{
    StartAt({.waves = Waves});
    for (SoldierInfo& troop : Pvp().WeakerEnemySoldiers)
        troop.Count = 0;
    OpenPanel("PvpUIPanel");
    EXPECT_TRUE(Game().CanTap(RowButton, 0));
    EXPECT_FALSE(Game().CanTap(RowButton, 2)) << "nobody would come on to the field to fight";

    // The panel is closed and opened again so that its buttons are judged by the changed troops.
    Game().Tap("PvpUIPanel.OnClose");
    Game().Wait(1);
    for (SoldierInfo& troop : Profile().SoldierInfoArr)
        troop.Count = 0;
    OpenPanel("PvpUIPanel");
    EXPECT_TRUE(Game().CanTap(RowButton, 1)) << "the castle stands for a player who has nobody to send";
    Fight(RowButton, 1, false);
    EXPECT_TRUE(Game().CanTap("GameOverUIPanel.PvpClick")) << "the opponent takes the castle";
}

// Runs the same fixture in the duel variant. The setting is made in the constructor, before a test
// starts the game.
class DuelTest : public PvpTest {
protected:
    DuelTest() { SetRemote("pvp_type", 1); }

    // Fights one duel and comes home either way. After a loss the result leads back to the duel
    // panel, which has to be closed by hand; after a win LeaveResult is enough.
    void FightDuel(bool deploys)
    {
        OpenPanel("Pvp2Panel");
        // The duel opponent can be of any strength, so the type is taken from the state and not
        // fixed.
        if (deploys)
            Weaken(State().playerType);
        Fight(DuelFight, 0, deploys);
        if (deploys) {
            LeaveResult();
        } else {
            Game().Tap("GameOverUIPanel.PvpClick");
            Game().Until("Pvp2Panel.OnClose", 10);
            Game().Tap("Pvp2Panel.OnClose");
        }
        DismissPopups();
    }
};

TEST_F(DuelTest, AWonDuelDrawsANewOpponentAndALostOneKeepsIt)
{
    StartAt({.waves = Waves});
    std::string opponent = State().playerInfo.Name;
    // The loss comes first, so that the same opponent is still there to be beaten by the next
    // duel.
    FightDuel(false);
    EXPECT_EQ(State().playerInfo.Name, opponent);
    EXPECT_EQ(State().PvpWinBattleCount, 0);

    const std::vector<std::string> list = ListNames();
    FightDuel(true);
    EXPECT_NE(State().playerInfo.Name, opponent);
    EXPECT_GT(State().playerInfo.Power, 0);
    EXPECT_EQ(State().PvpWinBattleCount, 1);
    EXPECT_EQ(State().userInfo.WinNumber, 1);
    EXPECT_EQ(ListNames(), list) << "the list of the other variant stays";
    EXPECT_THAT(TakeEventNames(), IsSupersetOf({"Fight_Pvp2", "play_pvp", "finish_pvp"}));

    // Remembers the newly drawn opponent, who must be the one found after the restart.
    opponent = State().playerInfo.Name;
    Restart();
    EXPECT_EQ(State().playerInfo.Name, opponent);
    EXPECT_EQ(State().PvpWinBattleCount, 1);
}

TEST_F(DuelTest, APlayerWithoutTroopsWinsByTheTurretsAgainstAWeakOpponent)
{
    // The castle's turrets have to win alone here, so the setting must be in place before the
    // start.
    SetRemote("is_castle_attack", true);
    StartAt({.waves = Waves, .army = {{Swordman, 0, 1}}, .castleLevel = 5});
    OpenPanel("Pvp2Panel");
    Weaken(State().playerType);
    ASSERT_TRUE(Game().CanTap(DuelFight));
    Fight(DuelFight, 0, false);
    EXPECT_TRUE(Game().CanTap(NextButton)) << "the turrets felled the lone recruit";
    EXPECT_EQ(Game().Text("GameOverUIPanel.nextTxt"), "Next");
}

TEST_F(DuelTest, RenewalReplacesTheOpponentFreeThenForAVideo)
{
    StartAt({.waves = Waves});
    OpenPanel("Pvp2Panel");
    std::string opponent = State().playerInfo.Name;
    Game().Tap(DuelRenew);
    Game().Wait(1.5);
    EXPECT_NE(State().playerInfo.Name, opponent);
    EXPECT_EQ(State().pvpState, PvpState::VideoReset);

    opponent = State().playerInfo.Name;
    // No advert outcome is set, so this relies on the driver's default of a video watched to its
    // end.
    Game().Tap(DuelRenew);
    Game().Wait(7);
    EXPECT_NE(State().playerInfo.Name, opponent);
    EXPECT_THAT(TakeEventNames(), IsSupersetOf({"reward_show_reset_pvp2_player", "ads_completed"}));
}

TEST_F(DuelTest, SevenWinsMakeOneGiftThatACrashCanNeitherLoseNorRepeat)
{
    StartAt({.waves = Waves, .gems = 3});
    OpenPanel("Pvp2Panel");
    Game().Tap(Gift);
    Game().Wait(1);
    EXPECT_FALSE(Game().IsShown("RewardSoliderPanel")) << "no gift before five wins";
    Game().Tap("Pvp2Panel.OnClose");
    Game().Wait(1);

    // Six wins are written directly, and the duel below makes the seventh, two past the five a
    // gift needs.
    State().PvpWinBattleCount = 6;
    FightDuel(true);
    EXPECT_EQ(State().PvpWinBattleCount, 7);
    OpenPanel("Pvp2Panel");
    // Seven wins still read as five, since the display stops at the goal.
    EXPECT_EQ(Game().Text("Pvp2Panel.progressTxt"), "5/5");
    Game().Tap(Gift);
    Game().Until("RewardSoliderPanel", 2);
    // The kill comes while the reward is on show and not yet collected, so the next start has to
    // pay it from the stored debt.
    Game().Kill();

    Start();
    // The 3 starting gems, one duel won and one gift.
    const int gems = 3 + Config().pvpRewardGem + Pvp().Data().GemReward;
    EXPECT_EQ(Profile().Gem(), gems);
    // The gift uses up all seven wins; the two above five are not carried over.
    EXPECT_EQ(State().PvpWinBattleCount, 0);
    // A second start would reveal a debt that was paid but not cleared.
    Restart();
    EXPECT_EQ(Profile().Gem(), gems);
}

/// What giving up a duel may count, and what it may not.
struct CampaignCounts {
    int waveCount = 0;
    int waveIndex = 0;
    int countWin = 0;
    int countLose = 0;
    int lostWaves = 0;
    int rewardSkips = 0;
    // Comparing all counts in one go means that a count changed by mistake fails the test, not
    // just those expected to move.
    bool operator==(const CampaignCounts&) const = default;

    // Takes plain copies of the numbers, so later play does not alter a snapshot.
    static CampaignCounts Now()
    {
        return {.waveCount = Profile().WaveCount,
                .waveIndex = Profile().WaveIndex,
                .countWin = Profile().checkWaveProfile->count_win,
                .countLose = Profile().checkWaveProfile->count_lose,
                .lostWaves = Profile().specialOfferProfile->LoseWaveCount,
                .rewardSkips = Controller().RewardSkipCount};
    }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. A failed comparison then prints readable counts instead of raw bytes.
void PrintTo(const CampaignCounts& counts, std::ostream* out)
{
    *out << "waves " << counts.waveCount << " (index " << counts.waveIndex << "), won " << counts.countWin << ", lost "
         << counts.countLose << ", lost waves " << counts.lostWaves << ", videos passed over " << counts.rewardSkips;
}

TEST_F(DuelTest, ADuelGivenUpIsRetriedAsAnyBattleButCountsNoLostWaveForTheSpecialOffer)
{
    // One more loss brings the special summon and the flying chest, and lost waves count towards the special offer.
    SetPref("count_lose", 4);
    SetPref("s_p_o_t_d", std::numeric_limits<int>::max());
    SetPref("i_f_c_u", 1);
    SetPref("fly_c_f_s", 1);
    StartAt({.waves = Waves, .gems = 0});
    // Two losses are counted beforehand, so the duel given up is the third in a row that brings
    // the chest.
    for (int loss = 0; loss < 2; ++loss)
        Controller().flyChestController->AddLoseCount();
    // Taken after the preparation, so the difference shows only what giving up does.
    CampaignCounts expected = CampaignCounts::Now();
    const std::string duel = State().playerInfo.Name;
    const std::uint64_t gold = Profile().Gold();

    OpenPanel("Pvp2Panel");
    Game().Tap(DuelFight);
    Game().Until("InBattleBottomUIPanel", 10);
    // One troop on the field makes the later check for an empty field mean something.
    Game().Tap(DeployCard);
    Game().Wait(2);
    ASSERT_THAT(Battle().Allies(), Not(IsEmpty()));
    // Only what giving up sends.
    Game().Events();
    Game().Tap(Retry);
    EXPECT_THAT(DismissPopups(), testing::Contains("SummonSpecialPanel")) << "the loss that was due counted";
    EXPECT_FALSE(Game().IsShown("Pvp2Panel")) << "Retry comes home, as from any battle";
    EXPECT_EQ(Controller().State, GameState::PreBattle);
    EXPECT_TRUE(Battle().CanStartBattle());
    EXPECT_THAT(Battle().Allies(), IsEmpty());
    EXPECT_FALSE(Game().CanTap(Retry));
    EXPECT_TRUE(Game().CanTap(FightButton));

    // The summon's offer set the counts back to nothing.
    expected.countLose = 0;
    ++expected.rewardSkips;
    EXPECT_EQ(CampaignCounts::Now(), expected);
    const std::vector<std::string> events = TakeEventNames();
    EXPECT_THAT(events, Each(Not(testing::AnyOf("finish_pvp", "finish_level")))) << "a fight given up is not finished";
    EXPECT_THAT(events, testing::Contains("show_flying_chest")) << "the third loss in a row brings the chest";
    EXPECT_EQ(State().playerInfo.Name, duel) << "the opponent waits for a rematch";
    EXPECT_EQ(State().userInfo.WinNumber, 0);
    EXPECT_EQ(Profile().Gold(), gold) << "a fight given up pays nothing";

    // The rematch is won, and counted once from the moment it is decided.
    OpenPanel("Pvp2Panel");
    Weaken(State().playerType);
    Game().Tap(DuelFight);
    Game().Until("InBattleBottomUIPanel", 10);
    DeployAll();
    // Waits for the decision and not for the result screen, to catch the short time between them
    // when Retry must already be gone.
    Game().WaitFor([] { return Controller().State != GameState::InBattle; }, 60, "the fight's decision");
    EXPECT_FALSE(Game().CanTap(Retry)) << "a decided fight can no longer be given up";
    AwaitResult();
    LeaveResult();
    DismissPopups();
    EXPECT_EQ(State().userInfo.WinNumber, 1);
    // From 0 gems, a single reward: neither the fight given up nor a second count of the win has
    // paid.
    EXPECT_EQ(Profile().Gem(), Config().pvpRewardGem);

    Restart();
    EXPECT_EQ(State().userInfo.WinNumber, 1);
    EXPECT_EQ(State().PvpWinBattleCount, 1);
    EXPECT_EQ(SavedInt("count_win"), 1);
    EXPECT_EQ(Profile().WaveCount, Waves);
    EXPECT_EQ(Profile().Gem(), Config().pvpRewardGem);
}

TEST_F(PvpTest, AStoredListOfTheWrongLengthOrAFlagPastTheTableIsRepaired)
{
    SetProgress({.waves = Waves});
    // The list has two entries instead of three, and the first has a flag beyond the table. With
    // the negative flag of the duel below, that makes the three errors expected after the start.
    SetPref("player_info",
            R"([{"Name":"Kept","Power":5,"Flag":999,"IsWin":true},{"Name":"Also","Power":6,"Flag":2,"IsWin":false}])");
    SetPref("player_info_pvp2", R"({"Name":"Duel","Power":7,"Flag":-3,"IsWin":false})");
    Start();
    EXPECT_THAT(Game().Errors(), SizeIs(3));
    DismissPopups();

    const int flags = static_cast<int>(Pvp().Data().Flags.size());
    ASSERT_THAT(State().playerInfos, SizeIs(3));
    EXPECT_EQ(State().playerInfos[0].Name, "Kept");
    EXPECT_TRUE(State().playerInfos[0].IsWin);
    EXPECT_EQ(State().playerInfos[1].Flag, 2);
    // Covers both repaired flags and the opponent added to fill the list. The second entry is left
    // out because its flag was valid and has to stay 2.
    for (const PlayerInfo& player : {State().playerInfos[0], State().playerInfos[2], State().playerInfo}) {
        EXPECT_GE(player.Flag, 0);
        EXPECT_LT(player.Flag, flags);
    }
    OpenPanel("PvpUIPanel");
    EXPECT_THAT(Game().Texts("PlayerItemInfo.nameTxt"), IsSupersetOf({"Kept", "Also"}));
}

TEST_F(PvpTest, ThePlayersFlagComesFromTheLookupAndOutlivesAFailedOne)
{
    SetProgress({.waves = Waves});
    // The lookup belongs to the start, so host and reply are set first, and the wait afterwards
    // gives the answer time to arrive. The game must have quit before this is called again.
    const auto startWithReply = [this](Platform::HttpReply reply) {
        Game().Platform().device.build.geolocationHost = "geo.example";
        Game().Platform().http.reply = std::move(reply);
        Start();
        Game().Wait(1);
    };
    startWithReply({.body = R"({"status":"success","country":"Japan"})"});
    EXPECT_EQ(State().userInfo.Country, "Japan");

    Game().Quit();
    // The failure is reported once, and the country stored by the earlier lookup stays in use.
    startWithReply({.error = "there is no network"});
    EXPECT_THAT(Game().Errors(), testing::ElementsAre(testing::StartsWith("Could not get geo data")));
    EXPECT_EQ(State().userInfo.Country, "Japan");

    // A country without a flag is not kept.
    Game().Quit();
    // The lookup itself succeeds here, so the country is turned down only because no flag matches
    // it.
    startWithReply({.body = R"({"status":"success","country":"Atlantis"})"});
    EXPECT_EQ(State().userInfo.Country, "Japan");
    Restart();
    // Reads the store as well, since the refused country must not have been written there either.
    EXPECT_THAT(SavedString("user_info"), testing::HasSubstr(R"("Country":"Japan")"));
}

} // namespace
} // namespace Pellmark

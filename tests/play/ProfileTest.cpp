/*
 * Drives the whole game through start, restart and kill to check what the player's profile keeps.
 * A test changes the running profile, or plants raw values in the store before the start, then
 * compares memory with the stored text. A kill leaves only what was already written, which is how
 * the tests for saving at once and for owed rewards prove their point. The draws of cards and
 * upgrades read levels and unlocks from the same profile, so those tests write its fields directly
 * and rebuild the weights before drawing.
 */
#include "progression/recruit/DataRandomizeProfile.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "shell/data/SoliderUnlockData.h"
#include "shell/profile/PendingRewards.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/ProfileEvents.h"
#include "support/GameTest.h"

namespace Pellmark {
namespace {

using enum SoldierType;
using testing::Each;
using testing::HasSubstr;

using ProfileTest = GameTest;

/// What the store held as owed when the gold counter last heard of a change.
struct OwedAtGoldChange : Tracked {
    explicit OwedAtGoldChange(const Driver& game) : game(game)
    {
        EventManager::Instance().AddListener(this, &OwedAtGoldChange::OnGold);
    }
    // Runs inside the grant itself, so it sees the store at the moment the gold changes. A missing
    // record makes at() throw, so a debt must be stored before any gold moves.
    void OnGold(const ChangeGoldEvent&) { owed = std::get<std::string>(game.Prefs().at("pending_rewards")); }

    const Driver& game;
    std::string owed;
};

TEST_F(ProfileTest, ProgressSurvivesARestartInItsStoredFormat)
{
    Start();
    // 2^60 + 1 needs more digits than a double holds, so a detour through floating point would
    // lose the final 1.
    Profile().AddGold((std::int64_t{1} << 60) + 1);
    Profile().AddGem(7);
    Profile().GrantSoldier(Dragon, 2);
    Restart(90);

    EXPECT_EQ(SavedString("Gold"), "1152921504606846977");
    EXPECT_EQ(SavedString("u_a_d"), "[1,9]");
    EXPECT_THAT(SavedString("s_i"), testing::StartsWith(R"([{"Type":0,"IsUnlocked":false,"Level":1,"Count":0},)"));
    EXPECT_EQ(Profile().Gold(), 1152921504606846977u);
    EXPECT_EQ(Profile().Gem(), 7);
    EXPECT_EQ(Profile().GetSoldier(Dragon), (SoldierInfo{Dragon, true, 1, 2}));
    EXPECT_NEAR(Profile().OfflineTime, 90, 3);
}

TEST_F(ProfileTest, BalancesStopAtTheirLimits)
{
    using Gold = std::numeric_limits<std::int64_t>;
    Start();
    // Two additions of 2^63 - 1 reach 2^64 - 2, so the third must stop at the limit instead of
    // wrapping round.
    for (int i = 0; i < 3; ++i)
        Profile().AddGold(Gold::max());
    EXPECT_EQ(Profile().Gold(), std::numeric_limits<std::uint64_t>::max());
    // The first removal leaves 2^63 - 1, the second would go to -1 and stops at 0, and the third
    // must stay there.
    for (int i = 0; i < 3; ++i)
        Profile().AddGold(Gold::min());
    EXPECT_EQ(Profile().Gold(), 0u);
    Profile().AddGem(-10);
    EXPECT_EQ(Profile().Gem(), 0);

    // Rounding goes strictly up: 300 is already a round hundred and still becomes 400. The step
    // grows with the amount, as 2001 goes to 3000, and next to the top the result stops at the
    // largest value instead of overflowing.
    const std::pair<std::uint64_t, std::uint64_t> tidied[] = {{0, 100},     {151, 200},   {300, 400},
                                                              {1001, 1500}, {2001, 3000}, {UINT64_MAX - 1, UINT64_MAX}};
    for (const auto& [amount, shown] : tidied)
        EXPECT_EQ(PlayerProfile::RoundNumber(amount), shown);
}

TEST_F(ProfileTest, AKindAndCountReadBackAndNothingElseIsTakenForOne)
{
    EXPECT_EQ(PlayerProfile::PairToStr(Dragon, 12), fmt::format("{}:12", static_cast<int>(Dragon)));
    EXPECT_EQ(PlayerProfile::StrToPair(PlayerProfile::PairToStr(Dragon, 12)), std::pair(Dragon, 12));
    // A lenient number parser would read 3:1e9 as 3 and 1, so the whole text has to match.
    for (const std::string_view text : {"", "3", "3:", ":3", "x:3", "3:4:5", "-1:3", "99:3", "3:1e9"})
        EXPECT_EQ(PlayerProfile::StrToPair(text), std::nullopt) << text;
}

TEST_F(ProfileTest, APaidUpgradeHalvesTheTroopsRaisesThePriceAndIsSavedAtOnce)
{
    Start();
    // The difference brings the count to exactly 5, whatever a new profile starts with. Halving 5
    // then leaves 3, which shows that the odd troop is kept.
    Profile().AddSoldier(Swordman, 5 - Profile().GetSoldier(Swordman).Count);
    EXPECT_FALSE(Profile().CheckUpgradeRandomSoldier(false));
    // One coin above the price shows later that exactly the price was taken.
    Profile().Grant({.gold = Profile().CurrentUpgradePrice + 1});
    EXPECT_TRUE(Profile().CheckUpgradeRandomSoldier(false));
    Game().Kill();
    Start();

    EXPECT_EQ(Profile().GetSoldier(Swordman), (SoldierInfo{Swordman, true, 2, 3}));
    EXPECT_EQ(Profile().Gold(), 1u);
    EXPECT_EQ(Profile().CurrentUpgradePrice, Config().GetUpgradePrice(1));

    // None stands for the castle here. Unlike the paid upgrade, this one leaves the count at 3.
    EXPECT_THAT(Profile().UpgradeAll(), testing::ElementsAre(None, Swordman));
    EXPECT_EQ(Profile().GetSoldier(Swordman), (SoldierInfo{Swordman, true, 5, 3}));
}

TEST_F(ProfileTest, ReachingTwoUnlockPointsAtOnceUnlocksOneKindPerWave)
{
    Start();
    const SoliderUnlockData& unlocks = *Manager().soliderUnlockData;
    // This jump passes the unlock points of entries 1 and 2 together. Only entry 1 opens now;
    // entry 2 waits for the next wave counted.
    EXPECT_TRUE(Profile().AddWaveCount(unlocks.levelUnlockList[2]));
    EXPECT_EQ(Profile().SoliderUnlockNew, unlocks.soliderList[1]);
    EXPECT_FALSE(Profile().GetSoldier(unlocks.soliderList[2]).IsUnlocked);
    EXPECT_TRUE(Profile().AddWaveCount(1));
    EXPECT_EQ(Profile().GetSoldier(unlocks.soliderList[2]).Count, 1);
}

TEST_F(ProfileTest, CardsFollowTheUnlockOrderEvenWhenEveryWeightIsZero)
{
    Start();
    DataRandomizeProfile& draws = *Profile().RandomProfile;
    // Dragon comes before Archer here, against the order of their numbers, so unlock order and
    // enum order cannot be confused.
    for (const SoldierType kind : {Dragon, Archer})
        Profile().ForceUnlockSoldier(kind);
    for (SoldierInfo& info : Profile().SoldierInfoArr)
        info.Level = 100000;
    // The levels were written past the profile's methods, so the weights are rebuilt before the
    // first draw.
    draws.InitBuySoldierRandomizers();

    for (int purchase = 0; purchase < 30; ++purchase) {
        Profile().BuyArmyCount = purchase;
        const CardDraw draw = draws.GetRandomCard();
        ASSERT_NE(draw.normal, None);
        // On purchases 0, 3, 6 and so on the video card is the same kind or one unlocked later; on
        // the others it is one unlocked earlier.
        EXPECT_EQ(draws.GetSoldierUnlockIndex(draw.video) >= draws.GetSoldierUnlockIndex(draw.normal),
                  purchase % 3 == 0);
        EXPECT_EQ(draw.videoCount, draw.video == draw.normal ? 2 : 1);
    }
}

TEST_F(ProfileTest, CardsGrowRarerWithLevelAndUpgradesRunOutAtTheTop)
{
    Start();
    DataRandomizeProfile& draws = *Profile().RandomProfile;
    ASSERT_THAT(draws.SoliderUnlockList(), testing::ElementsAre(Swordman));
    Profile().ForceUnlockSoldier(Archer);
    // The first row's rate is 120: divided by a level above it, the first kind's weight is 0.
    Profile().SoldierInfoArr[Swordman].Level = 121;
    draws.InitBuySoldierRandomizers();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(draws.GetRandomNormalCard(), Archer);

    // With all troops and the castle at the top, no candidate is left to draw.
    for (SoldierInfo& info : Profile().SoldierInfoArr)
        info.Level = MaxUpgradeLevel;
    Profile().AllyCastleLevel = MaxUpgradeLevel;
    draws.InitUpgradeSoldierRandomizer();
    EXPECT_FALSE(draws.CanRandomUpgrade());

    Profile().AllyCastleLevel = 9;
    draws.InitUpgradeSoldierRandomizer();
    EXPECT_FALSE(draws.CanRandomUpgrade()) << "the castle is not upgraded on the first level";
    // No rebuild follows, so LevelUp itself must bring the upgrade draw up to date.
    Profile().LevelUp(1);
    ASSERT_TRUE(draws.CanRandomUpgrade());
    EXPECT_EQ(draws.GetRandomUpgradeSoldier(), None);
}

TEST_F(ProfileTest, ARewardStillOwedAtACrashIsGrantedExactlyOnce)
{
    Start();
    PendingReward owed, handedOver;
    // This debt is paid before the crash. Its gem must show up once in the final 3, next to the 2
    // still owed.
    handedOver.Owe({.gem = 1});
    handedOver.Grant();
    owed.Owe({.gold = 40, .gem = 2, .troops = {{Giant, 3}}});

    // The first start pays the debt; the second kill shows that the payment and the cleared debt
    // were both saved, or the gold would be 80.
    for (int crash = 0; crash < 2; ++crash) {
        Game().Kill();
        Start();
    }
    Restart();
    EXPECT_EQ(Profile().Gold(), 40u);
    EXPECT_EQ(Profile().Gem(), 3);
    EXPECT_EQ(Profile().GetSoldier(Giant), (SoldierInfo{Giant, true, 1, 3}));
}

TEST_F(ProfileTest, WhatIsGrantedInsteadOfADebtIsOwedFirst)
{
    Start();
    PendingReward nothing;
    EXPECT_FALSE(nothing.GrantInstead({.gold = 5}));
    nothing.SettleInstead({.gold = 5});
    const auto stored = Game().Prefs().find("pending_rewards");
    EXPECT_TRUE(stored == Game().Prefs().end() ||
                std::get<std::string>(stored->second).find(R"("Gold":5,)") == std::string::npos)
        << "a holder that owes nothing stores nothing";

    PendingReward doubled, tripled;
    doubled.Owe({.gold = 10});
    tripled.Owe({.gem = 1});
    // Subscribed only now, so that it records the grant below and nothing earlier.
    const OwedAtGoldChange atGrant(Game());
    EXPECT_TRUE(doubled.GrantInstead({.gold = 20}));
    EXPECT_THAT(atGrant.owed, HasSubstr(R"({"Gold":20,)")) << "stored as owed before it is granted";
    // Settling only changes the stored debt to 3 gems. The balance stays at 0 until the start
    // after the kill pays them.
    tripled.SettleInstead({.gem = 3});
    EXPECT_FALSE(doubled.IsOwed() || tripled.IsOwed());
    EXPECT_EQ(Profile().Gold(), 20u);
    EXPECT_EQ(Profile().Gem(), 0) << "the holder hands a settled reward over itself";

    Game().Kill();
    Start();
    EXPECT_EQ(Profile().Gold(), 20u);
    EXPECT_EQ(Profile().Gem(), 3);
}

TEST_F(ProfileTest, DamagedValuesAreRepairedAlone)
{
    // Gem is the one sound value among these, and must come through untouched.
    SetPref("Gold", "12abc");
    SetPref("Gem", 9);
    SetPref("w_i", 99);
    SetPref("a_c_l", "three");
    SetPref("last_time_online", std::numeric_limits<int>::max());
    SetPref("u_a_d", "[3,3,0]");
    SetPref("s_i", R"([{"Type":77},{"Type":3,"IsUnlocked":true,"Level":-4,"Count":6}])");
    Start();

    const std::vector<std::string> errors = Game().Errors();
    // Six keys are damaged but seven messages are expected, so the count is not one for each key.
    EXPECT_THAT(errors, testing::AllOf(testing::SizeIs(7), Each(HasSubstr("was damaged"))));
    EXPECT_EQ(Profile().Gold(), 0u);
    EXPECT_EQ(Profile().Gem(), 9);
    EXPECT_EQ(Profile().AllyCastleLevel, 1);
    EXPECT_EQ(Profile().OfflineTime, 0);
    EXPECT_EQ(Profile().WaveIndex, std::ssize(Manager().levelData.WaveList) - 1);
    // Only the level of -4 is replaced; the count of 6 beside it is kept.
    EXPECT_EQ(Profile().GetSoldier(Archer), (SoldierInfo{Archer, true, 1, 6}));
    // The repeated 3 is dropped, and Swordman is present although the stored list lacks him.
    EXPECT_THAT(Profile().RandomProfile->SoliderUnlockList(), testing::ElementsAre(Archer, Swordman));
}

} // namespace
} // namespace Pellmark

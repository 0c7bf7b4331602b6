/*
 * Covers both talent systems, which share one button at home. In the first, a roll paid with gold
 * or a video raises one of the unlocked talents; in the second, chosen by a remote value, each row
 * is upgraded through a reel whose outcome is booked when the pop-up is left. The fixtures write
 * unlocked talents, percents and gold before the start, then tap through the panels or measure
 * units in battle. Many tests end with a restart or a kill, because what was paid for must be kept
 * and must not be granted twice.
 */
#include "battle/controller/BattleController.h"
#include "battle/units/Soldier.h"
#include "progression/talents/Talent2Controller.h"
#include "shell/profile/PlayerProfile.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

using Platform::AdvertOutcome;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr auto HomeButton = "Talent.Click";
constexpr auto GoldRoll = "TalentPanel.UpdateTalentByGold";
constexpr auto VideoRoll = "TalentPanel.UpgradeTalentByVideo";
constexpr auto RowButton = "Talent2Item.UpgradeClick";
constexpr auto Claim = "RerollPanel.OnClaimClick";
constexpr auto Reroll = "RerollPanel.OnRerollVideoClick";
constexpr auto Close = "RerollPanel.OnClose";

class Talents1 : public PlayTest {
protected:
    void StartWith(const std::vector<TalentType>& unlocked, std::uint64_t gold)
    {
        // The flag and the list go into storage before StartAt, so the profile loads them as if
        // they had been earned. With a single talent in the list, a roll has one possible outcome,
        // which lets the tests name the talent that must rise.
        SetPref("i_u_talent", 1);
        SetPref("talent_u_list", Json(unlocked).Dump());
        StartAt({.gold = gold, .army = {{SoldierType::Swordman, 12, 3}}});
    }

    void SetPercent(TalentType raised, int percent)
    {
        std::vector<TalenInfo> rows;
        // Every talent gets a row, and all but the raised one a real percent of 0. The fake
        // percent is 7 throughout, so a calculation that read it by mistake would miss the
        // expected numbers.
        for (const TalentType type : EnumValues<TalentType>())
            rows.push_back({.talentType = type, .PercentReal = type == raised ? percent : 0, .PercentFake = 7});
        SetPref("talent_i_list", Json(rows).Dump());
    }

    void Open(std::string_view panel = "TalentPanel")
    {
        Game().Until(HomeButton, 5);
        Game().Tap(HomeButton);
        Game().Until(panel, 2);
    }

    static int LevelOf(TalentType type) { return Talents().talentProfile.TalentInfoList[type].Level; }

    /// Starts a battle and deploys one swordsman.
    SoldierUnitInfo DeployOne()
    {
        BeginBattle();
        Game().Tap(DeployCard);
        // The return type is a value, so the caller holds the numbers as they were at deployment
        // and later hits do not change them. With no ally on the field, at throws.
        return Battle().Allies().at(0)->Info;
    }

    /// What a lone swordsman's first blow takes off an enemy, without the lucky meter's share.
    float FirstBlow()
    {
        DeployOne();
        Game().WaitFor([] { return !Battle().Enemies().empty(); }, 20, "an enemy");
        constexpr float Tough = 1000;
        const auto hpLost = [] {
            float lost = 0;
            for (Soldier* enemy : Battle().Enemies()) {
                // An enemy seen for the first time has its own low health, counts as no loss and
                // is raised to 1000. From then on the difference is damage: 980 left means a blow
                // of 20. Refilling it each time keeps the enemies alive until a blow has been
                // measured.
                lost += enemy->Info.unitHp > Tough / 2 ? Tough - enemy->Info.unitHp : 0;
                enemy->Info.unitHp = Tough;
            }
            return lost;
        };
        float blow = 0;
        // The condition also stores what it measured, so the wait ends with the first loss above 0
        // in blow.
        Game().WaitFor([&] { return (blow = hpLost()) > 0; }, 30, "a blow");
        // The lucky meter differs from battle to battle. At 50 percent a measured 30 is divided by
        // 1.5 and gives 20, which makes two battles comparable.
        return blow / (1 + Battle().LuckyAttackPercent / 100);
    }
};

TEST_F(Talents1, UnlockAfterTheirWave)
{
    StartAt({.waves = 16});
    EXPECT_FALSE(Game().CanTap(HomeButton));
    WinWave();
    Open();
    // The cards show no level when the panel has just opened; the three of them appear within the
    // next two seconds.
    EXPECT_THAT(Game().Texts("TalentItem.levelTxt"), testing::IsEmpty());
    Game().Wait(2);
    EXPECT_THAT(Game().Texts("TalentItem.levelTxt"), ElementsAre("1", "1", "1"));

    Restart();
    EXPECT_EQ(SavedInt("i_u_talent"), 1);
    EXPECT_EQ(SavedString("talent_u_list"), "[0,1,2]");
    EXPECT_EQ(SavedString("talent_u_info"), "[]");
}

TEST_F(Talents1, AGoldRollCostsWhatItsButtonShowed)
{
    StartWith({TalentType::AttackBeast}, 340);
    Open();
    Game().Tap(GoldRoll);
    EXPECT_EQ(Profile().Gold(), 240);

    // Neither button answers while the highlight walks.
    Game().Tap(GoldRoll);
    Game().Tap(VideoRoll);
    // The gold is gone at the tap, but the level shown by the profile changes only after the
    // highlight has stopped, so it is still 1 here.
    Game().Wait(2.5);
    EXPECT_EQ(LevelOf(TalentType::AttackBeast), 1);
    Game().Wait(2);
    EXPECT_THAT(TakeEventNames(), Not(Contains("reward_show_upgrade_talent")));
    EXPECT_EQ(Profile().Gold(), 240);
    EXPECT_EQ(Game().Text("TalentItem.levelTxt"), "2");
    EXPECT_EQ(Game().Text("TalentPanel.goldTxt"), "125");

    // A crash in the middle of a roll loses nothing, and then the gold is short.
    Game().Tap(GoldRoll);
    // The roll cost 125 of the 240 gold, and both the payment and the raised level must outlast
    // the kill. The next price is 156, a quarter more than 125 without the fraction, so the tap
    // after the start is refused and 115 gold remain.
    Game().Kill();
    Start();
    DismissPopups();
    Open();
    Game().Tap(GoldRoll);
    Restart();
    EXPECT_EQ(Profile().Gold(), 115);
    EXPECT_EQ(LevelOf(TalentType::AttackBeast), 3);
    EXPECT_EQ(SavedString("talent_u_P"), "156");
}

TEST_F(Talents1, AWatchedVideoRollsAndThenCoolsDown)
{
    StartWith({TalentType::Attack}, 0);
    Open();
    Game().SetAdvertOutcome(AdvertOutcome::Skip);
    Game().Tap(VideoRoll);
    Game().Wait(9);
    EXPECT_EQ(LevelOf(TalentType::Attack), 1);

    Game().SetAdvertOutcome(AdvertOutcome::Watch);
    // The first attempt raises the level to 2. The second falls into the cooldown and must change
    // nothing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Game().Tap(VideoRoll);
        Game().Wait(9);
        EXPECT_EQ(LevelOf(TalentType::Attack), 2);
    }
    EXPECT_THAT(TakeEventNames(), IsSupersetOf({"reward_show_upgrade_talent", "ads_completed"}));

    Restart(200);
    DismissPopups();
    Open();
    EXPECT_THAT(Game().Text("TalentPanel.countDownTxt"), testing::StartsWith("Free in 1m "));
    // The cooldown went on during the 200 s away and has less than two minutes to go; these 90 s
    // with the panel open finish it.
    Game().Wait(90);
    Game().Tap(VideoRoll);
    Game().Wait(9);
    EXPECT_EQ(LevelOf(TalentType::Attack), 3);
}

TEST_F(Talents1, ATalentRaisesTheDamageDealtInBattle)
{
    SetPercent(TalentType::AttackArmy, 50);
    StartWith({TalentType::AttackArmy}, 0);
    const float boosted = FirstBlow();

    // The percent and the unlocked talent stay in storage. Turning the view off must therefore
    // remove the bonus as well as the button, and the second blow serves as the plain measure: 1.5
    // is the 50 percent.
    SetRemote("is_talent_view", false);
    Restart();
    DismissPopups();
    EXPECT_FALSE(Game().CanTap(HomeButton));
    EXPECT_NEAR(boosted / FirstBlow(), 1.5f, 0.01f);
}

TEST_F(Talents1, CastleAndPricesChangeOnlyOnceUnlocked)
{
    for (const bool isUnlocked : {false, true}) {
        SetPercent(TalentType::IncreaseHPCastle, 30);
        StartWith({isUnlocked ? TalentType::IncreaseHPCastle : TalentType::Attack}, 0);
        // The 30 percent are stored in both passes, but they turn 10 into 13 only where the talent
        // is unlocked.
        EXPECT_FLOAT_EQ(Battle().CalculateAllyCastleHp(), isUnlocked ? 13 : 10);
        Game().Quit();
    }

    // The first prices are 15 and 30; half a coin goes to the even neighbour.
    const std::tuple<TalentType, int, std::uint64_t, std::uint64_t> cases[] = {{TalentType::Attack, 50, 15, 30},
                                                                               {TalentType::GoldReduction, 50, 7, 15},
                                                                               {TalentType::GoldReduction, 140, 0, 0}};
    for (const auto& [unlocked, percent, army, upgrade] : cases) {
        // The reduction is what gets rounded: half of 15 is 7.5, which goes to 8 and leaves 7. At
        // 140 percent the reduction exceeds the price, and since prices are unsigned it must stop
        // at 0 instead of wrapping round to a huge number.
        SetPercent(TalentType::GoldReduction, percent);
        StartWith({unlocked}, 0);
        EXPECT_EQ(Profile().CurrentArmyPrice, army);
        EXPECT_EQ(Profile().CurrentUpgradePrice, upgrade);
        Game().Quit();
    }
}

TEST_F(Talents1, GoldReductionLowersThePricesAsSoonAsItUnlocksOrRises)
{
    const auto expectPrices = [this](const char* price) {
        EXPECT_EQ(Game().Text("MainBottomUIPanel.buyArmyGoldTxt"), price);
        EXPECT_EQ(Game().Text("MainBottomUIPanel.upgradeGoldTxt"), price);
    };
    // Both prices are 510 before the talent, which takes off 2 % at its first level and 2 % more at each next.
    SetPref("b_a_c", 57);
    SetPref("b_s_c", 8);
    StartWith({TalentType::Attack}, 2000);
    expectPrices("510");
    Profile().WaveCount = 30;
    // The talent unlocks in the running game, and the prices on the buttons must follow without a
    // restart: 2 percent of 510 is 10.2, so 10 come off.
    Talents().CheckUnlockTalentItem();
    expectPrices("500");
    Game().Quit();

    StartWith({TalentType::GoldReduction}, 2000);
    Open();
    Game().Tap(GoldRoll);
    Game().Wait(4);
    Game().Tap("TalentPanel.Close");
    Game().Until(FightButton, 2);
    expectPrices("490");
    Game().Tap("MainBottomUIPanel.OnBuyArmyClick");
    // 100 went to the roll and 490 to the army, so the price charged is the one the button showed:
    // 4 percent of 510 is 20.4, rounded to 20.
    EXPECT_EQ(Profile().Gold(), 2000 - 100 - 490);
}

TEST_F(Talents1, DamagedValuesAreRepairedAlone)
{
    // 99 is no talent and the second 7 is a repeat, so 7 and 2 remain in their order. Below, the
    // unreadable price falls back to 100 and the negative level to 1, while the good 12 in that
    // same row is kept.
    SetPref("talent_u_list", "[7,99,7,2]");
    SetPref("talent_u_P", "lots");
    SetPref("talent_i_list", R"([{"TalentType":2,"Level":-4,"PercentReal":12,"PercentFake":"x"}])");
    SetPref("solider_t_i", R"([{"soliderType":1,"damage":9,"level":2,"goldUpgrade":900}])");
    Start();
    EXPECT_THAT(Game().Errors(), Not(testing::IsEmpty()));

    const TalentProfile& talents = Talents().talentProfile;
    EXPECT_THAT(talents.TalentUnlockList, ElementsAre(TalentType::GoldReduction, TalentType::AttackBeast));
    EXPECT_EQ(talents.PriceUpgradeCurrent, 100);
    EXPECT_EQ(LevelOf(TalentType::AttackBeast), 1);
    EXPECT_EQ(talents.TalentInfoList[TalentType::AttackBeast].PercentReal, 12);
    EXPECT_EQ(Talents().GetPercent(0, UpdateTalentType::Damage).real, 9);
    EXPECT_EQ(Talents().GetGoldUpgrade(0), 900);
    // This row is missing from the stored list and gets its own starting price, while row 0 keeps
    // the stored 900.
    EXPECT_EQ(Talents().GetGoldUpgrade(4), 500);
    Restart();
}

class Talents2 : public Talents1 {
protected:
    // Set in the constructor, so that the first start of each test already picks the second
    // system.
    Talents2() { SetRemote("talent_remote_type", 1); }

    void OpenWith(std::uint64_t gold)
    {
        StartWith({}, gold);
        Open("Talent2Panel");
    }

    /// Of the first row, over its three stats.
    static int TotalPercent()
    {
        int total = 0;
        for (const UpdateTalentType stat : EnumValues<UpdateTalentType>())
            total += Talents().GetPercent(0, stat).fake;
        return total;
    }

    int ShownTotal() { return std::stoi(Game().Text("RerollPanel.txt2")); }

    /// What the reel adds to the stat, whose present percent heads the pop-up.
    int ShownGain()
    {
        const std::string stat = Game().Text("RerollPanel.txt1");
        return ShownTotal() - std::stoi(stat.substr(stat.find(": ") + 2));
    }

    void Leave(std::string_view button)
    {
        // The claim button can be tapped once the reel has stopped. The row button answers again
        // when the pop-up has gone, so the outcome is booked by the time this returns.
        Game().Until(Claim, 12);
        Game().Tap(button);
        Game().Until(RowButton, 2);
    }
};

TEST_F(Talents2, AGoldUpgradeGivesWhatTheReelLastShowed)
{
    OpenWith(450);
    Game().Tap(RowButton);
    Game().Until(Claim, 4);
    const int first = ShownTotal();
    EXPECT_EQ(Profile().Gold(), 350);
    // The 100 gold are paid at the tap, but the percent is not added until the pop-up is left.
    EXPECT_EQ(TotalPercent(), 0);
    EXPECT_THAT(Game().Texts("RerollItem.percentTxt"), Contains(fmt::format("{} %", first)));

    Game().SetAdvertOutcome(AdvertOutcome::Skip);
    Game().Tap(Reroll);
    Game().Wait(6);
    // A skipped video leaves the first outcome on offer instead of losing it.
    EXPECT_EQ(ShownTotal(), first);

    Game().SetAdvertOutcome(AdvertOutcome::Watch);
    Game().Tap(Reroll);
    Game().Wait(1);
    Game().Until(Claim, 8);
    Game().Tap(Claim);
    EXPECT_TRUE(Game().IsShown("RerollPanel")) << "a claim must wait for the reel";
    Game().Wait(2);
    const int second = ShownTotal();
    Leave(Claim);
    EXPECT_EQ(TotalPercent(), second);
    EXPECT_EQ(Game().Text("Talent2Item.goldUpgradeTxt"), "300");
    EXPECT_THAT(TakeEventNames(), IsSupersetOf({"reward_show_reroll_popup", "ads_completed"}));

    // Closing keeps the upgrade that was paid for, as the reel showed it.
    Game().Tap(RowButton);
    Game().Until(Claim, 4);
    const int gain = ShownGain();
    Leave(Close);
    EXPECT_EQ(TotalPercent(), second + gain);

    // Closing while it turns, even twice, waits for the reel to stop and show its outcome, and then claims that once.
    Game().Tap(RowButton);
    // 50 gold are left and the price is 900, so this upgrade runs through a video, which the long
    // wait allows for.
    Game().Until("RerollPanel", 10);
    Game().Wait(0.6);
    ASSERT_FALSE(Game().CanTap(Claim));
    Game().Tap(Close);
    ASSERT_TRUE(Game().CanTap(Close)) << "the X must wait for the reel";
    Game().Tap(Close);
    EXPECT_EQ(TotalPercent(), second + gain);
    Game().WaitFor([this] { return Game().Text("RerollPanel.txt2") != "???"; }, 5, "the reel to stop");
    // The gain is read while the pop-up still shows it. The close asked for earlier is already
    // pending, so neither claiming nor another reroll may be possible, and the panel then goes by
    // itself.
    const int lastGain = ShownGain();
    EXPECT_TRUE(Game().IsShown("RerollPanel"));
    EXPECT_FALSE(Game().CanTap(Claim) || Game().CanTap(Reroll));
    Game().Until(RowButton, 2);
    EXPECT_EQ(TotalPercent(), second + gain + lastGain);
    Restart();
    EXPECT_EQ(TotalPercent(), second + gain + lastGain);
    EXPECT_EQ(Talents().GetLevel(0), 3);
    // Two paid upgrades took the price from 100 to 300 and then to 900. The third came by video
    // and left both the price and the last 50 gold alone.
    EXPECT_EQ(Talents().GetGoldUpgrade(0), 900);
    EXPECT_EQ(Profile().Gold(), 50);
}

TEST_F(Talents2, QuittingAtTheReelClaimsItsOutcome)
{
    OpenWith(100);
    Game().Tap(RowButton);
    Game().Until(Claim, 4);
    const int shown = ShownTotal();
    Restart();
    // The first restart books the outcome that was left on the reel; the second shows that it is
    // not booked again.
    Restart();
    EXPECT_EQ(TotalPercent(), shown);
    EXPECT_EQ(Talents().GetLevel(0), 1);
}

TEST_F(Talents2, ShortOfGoldARowOffersOneVideoPerBattle)
{
    OpenWith(100);
    // One coin below the price of 100, so the tap cannot open the reel as a paid upgrade.
    Profile().SpendGold(1);
    Game().Tap(RowButton);
    EXPECT_FALSE(Game().IsShown("RerollPanel"));

    Game().SetAdvertOutcome(AdvertOutcome::Skip);
    Game().Tap(RowButton);
    Game().Wait(6);
    EXPECT_FALSE(Game().IsShown("RerollPanel"));

    Game().SetAdvertOutcome(AdvertOutcome::Watch);
    Game().Tap(RowButton);
    Leave(Claim);
    EXPECT_THAT(TakeEventNames(), Contains("reward_show_talent2_popup"));
    EXPECT_EQ(Profile().Gold(), 99);
    EXPECT_EQ(Talents().GetGoldUpgrade(0), 100);

    Game().Tap("Talent2Panel.OnClose");
    Open("Talent2Panel");
    // Closing and reopening the panel must not renew the video; the battle won further down does.
    Game().Tap(RowButton);
    EXPECT_THAT(TakeEventNames(), Not(Contains("reward_show_talent2_popup")));

    Game().Tap("Talent2Panel.OnClose");
    DismissPopups();
    WinWave();
    // The gold from the victory could pay for the row, so it is spent first and the upgrade has to
    // come by video.
    Profile().SpendGold(Profile().Gold());
    Open("Talent2Panel");
    Game().Tap(RowButton);
    Leave(Claim);
    EXPECT_EQ(Talents().GetLevel(0), 2);
}

TEST_F(Talents2, ARowBoostsAllThreeStatsOfItsKind)
{
    std::vector<SoliderTalentInfo> rows(SoldierTalentRows, {.soliderType = SoldierType::Swordman, .goldUpgrade = 100});
    // Three different percents, so that a mix-up between damage, attack speed and health would
    // show in the ratios at the end.
    rows[0].stats = {{{{.real = 10}, {.real = 20}, {.real = 30}}}};
    SetPref("solider_t_i", Json(rows).Dump());
    StartWith({}, 0);
    const SoldierUnitInfo boosted = DeployOne();
    EXPECT_EQ(Talents().GetBoost(SoldierType::Dragon).damage, 0);

    // A system that does not exist boosts nothing.
    SetRemote("talent_remote_type", 2);
    // The stored rows stay as they are; only the choice of system changes, so the second swordsman
    // gives the values without any boost.
    Restart();
    DismissPopups();
    const SoldierUnitInfo plain = DeployOne();
    EXPECT_FLOAT_EQ(boosted.damage, plain.damage * 1.1f);
    EXPECT_FLOAT_EQ(boosted.attackSpeed, plain.attackSpeed * 1.2f);
    EXPECT_FLOAT_EQ(boosted.unitHp, plain.unitHp * 1.3f);
}

} // namespace
} // namespace Pellmark

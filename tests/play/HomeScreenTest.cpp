/*
 * Checks the home screen by tapping its buttons and reading its texts back: the gold and gem
 * counters, upgrades and cards, the wave bar, and the arrow whose stopping place decides the
 * verdict of a battle. The profile holds the true balance and the texts catch up with it over
 * time, so most checks wait for a stated stretch of game time first. Several tests go into a
 * battle and back, because the home bar has to leave and return at the right moments.
 */
#include "battle/hud/LuckyBar.h"
#include "battle/hud/WaveBar.h"
#include "framework/utils/ColorUtils.h"
#include "shell/core/GameController.h"
#include "shell/core/GameManager.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/home/MainUIPanel.h"
#include "shell/pool/ObjectPooler.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/GoldSplashEffect.h"
#include "shell/ui/UIMainManager.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view GoldCounter = "MainUIPanel.goldTxt";
constexpr std::string_view UpgradeButton = "MainBottomUIPanel.OnUpgradeClick";

class HomeScreenTest : public PlayTest {
protected:
    static LuckyArrow& Arrow() { return Ui().MainBottomUiPanel->luckyBar.luckyArrow; }

    /// The "avaiable" of each event of that name since the last look.
    std::vector<std::string> Availability(std::string_view eventName)
    {
        std::vector<std::string> values;
        // The first parameter must be a string: at(0) throws for an event without parameters, and
        // std::get throws for a value of another type.
        for (const Platform::ReportedEvent& event : Game().Events()) {
            if (event.name == eventName)
                values.push_back(std::get<std::string>(event.parameters.at(0).value));
        }
        return values;
    }
};

TEST_F(HomeScreenTest, CountersCountSteadilyToTheBalanceThroughOverlappingChanges)
{
    StartAt({.gold = 100});
    Profile().AddGold(400);
    Profile().AddGem(30);
    Game().Wait(0.5);
    // Comes while the counter may still be running towards 500, so the target moves to 100 + 400 +
    // 400 = 900 in the middle of a count.
    Profile().AddGold(400);

    // One more than the starting gold, so the first reading already fails if the counter has not
    // moved. From then on a reading may stand still but never drop.
    int shown = 101;
    for (int step = 0; step < 65; ++step) {
        const int now = std::stoi(Game().Text(GoldCounter));
        ASSERT_GE(now, shown);
        shown = now;
        Game().Step();
    }
    EXPECT_EQ(shown, 900);
    EXPECT_EQ(Game().Text("MainUIPanel.gemTxt"), "30");
}

TEST_F(HomeScreenTest, FlyingCoinsBringTheCounterUpToDateWhenTheyArrive)
{
    StartAt({});
    // Adds the gold without telling the counter, so the text can change only through the arriving
    // coins.
    Profile().AddGoldNoEvent(70);
    Ui().PlayGoldEffect(Ui().MainBottomUiPanel->fightBut);
    // The coins are still in the air after 0.9 seconds and must have landed after 2.1.
    Game().Wait(0.9);
    EXPECT_EQ(Game().Text(GoldCounter), "0");
    Game().Wait(1.2);
    EXPECT_EQ(Game().Text(GoldCounter), "70");

    Profile().AddGoldNoEvent(5);
    Entity& splash = Manager().Pooler->InstantiateUIEffect(UIEffectType::GoldSplash, {0, 0}, Ui().GetEntity());
    splash.Find<GoldSplashEffect>()->SetInfo({0, 0}, {-300, 700});
    Game().Wait(1.7);
    EXPECT_EQ(Game().Text(GoldCounter), "75");
    // A finished splash is switched off and not destroyed, which is why the reference can still be
    // read here.
    EXPECT_FALSE(splash.IsActive());
}

TEST_F(HomeScreenTest, AnUpgradeTakesExactlyItsPriceAndThenSaysThatGoldIsShort)
{
    // With this switch off, the second tap has to answer with the flying text checked below.
    SetRemote("is_not_enough_gold_go_shop", false);
    StartAt({.army = {{SoldierType::Swordman, 4, 1}}});
    Profile().AddGold(static_cast<std::int64_t>(Profile().CurrentUpgradePrice));
    Game().Tap(UpgradeButton);
    EXPECT_EQ(Profile().Gold(), 0u);
    // Swordsmen and castle both start at level 1 and the upgrade may go to either, so the sum is
    // checked: 1 + 1 + 1 = 3.
    EXPECT_EQ(Profile().LevelOf(SoldierType::Swordman) + Profile().AllyCastleLevel, 3);
    // The label must already show the price of the next upgrade, not the one just paid.
    EXPECT_EQ(Game().Text("MainBottomUIPanel.upgradeGoldTxt"), std::to_string(Profile().CurrentUpgradePrice));

    Game().Tap(UpgradeButton);
    EXPECT_THAT(Availability("buy_slot_click"), ElementsAre("True", "False"));
    EXPECT_EQ(Game().Text("TextFly.flyTxt"), "Not enough gold!");
    Game().Wait(1.6);
    EXPECT_THAT(Game().Texts("TextFly.flyTxt"), IsEmpty());
}

TEST_F(HomeScreenTest, WithoutGoldOneCardIsOfferedForAVideoThatIsWatchedToTheEnd)
{
    constexpr std::string_view CardButton = "MainBottomUIPanel.OnBuyArmyClick";
    StartAt({});
    Game().SetAdvertOutcome(Platform::AdvertOutcome::Skip);
    Game().Tap(CardButton);
    Game().Until(CardButton, 10);
    // No gold price on the card button means that the offer still stands for a video after the
    // skipped one.
    EXPECT_THAT(Game().Texts("MainBottomUIPanel.buyArmyGoldTxt"), IsEmpty());

    Game().SetAdvertOutcome(Platform::AdvertOutcome::Watch);
    Game().Tap(CardButton);
    Game().Wait(7);
    DismissPopups();
    // The default army counts 12, so more than that proves that the watched video paid a card.
    EXPECT_GT(Profile().CalculateTotalSoldier(), 12);
    Game().Tap(CardButton);
    // The skipped and the watched offer both count as available. The third tap finds neither gold
    // nor an offer.
    EXPECT_THAT(Availability("buy_soldier_click"), ElementsAre("True", "True", "False"));
}

TEST_F(HomeScreenTest, TheWaveBarFollowsTheLevel)
{
    // Level 1 has six waves and level 2 has seven, so 12 waves won put the player on the last wave
    // of level 2.
    StartAt({.waves = 12});
    WaveBar& bar = Ui().mainUIPanel->waveBar;
    ASSERT_EQ(bar.Items().size(), 7u);
    EXPECT_EQ(Game().Text("WaveBar.currentLvlTxt"), "2");
    EXPECT_EQ(std::ranges::count_if(bar.Items(), &WaveItem::IsBoss), 1);
    EXPECT_EQ(bar.Items().back()->GetColor(), ColorUtils::Red);

    Profile().GameLevel = 1;
    Profile().WaveIndex = 1;
    // The level and wave were written directly, so the level's data must be loaded again before
    // the bar is rebuilt from it.
    Manager().GetDataLevelCurrent();
    bar.SetNextLevel();
    ASSERT_EQ(bar.Items().size(), 6u);
    // The second wave is the current one: its item must differ from the one behind it and from
    // those ahead, while the items ahead share one colour.
    EXPECT_NE(bar.Items()[0]->GetColor(), bar.Items()[1]->GetColor());
    EXPECT_NE(bar.Items()[1]->GetColor(), bar.Items()[2]->GetColor());
    EXPECT_EQ(bar.Items()[2]->GetColor(), bar.Items()[5]->GetColor());
}

TEST_F(HomeScreenTest, TheVerdictIsThatOfTheZoneWhereTheArrowStops)
{
    StartAt({.waves = 2});
    // Distances from the middle of the meter. The ranges leave gaps between them, so an arrow that
    // moves a little further before the battle starts does not slip into the next verdict.
    const std::tuple<float, float, const char*> zones[] = {
        {0, 30, "PERFECT!"}, {80, 150, "GREAT!"}, {200, 300, "TERRIBLE!"}};
    for (const auto& [from, to, verdict] : zones) {
        const auto isInZone = [from = from, to = to] {
            // The meter is symmetrical, so the side on which the arrow stands does not matter.
            const float distance = std::abs(Arrow().Root().Position().x);
            return distance >= from && distance <= to;
        };
        Game().WaitFor(isInZone, 2, "the arrow");
        BeginBattle();
        Game().Wait(0.3);
        EXPECT_EQ(Game().Text("TextUIPanel.txt"), verdict);
        Game().Tap("MainUIPanel.Retry");
        DismissPopups();
        Game().Wait(1);
        // The next round of the loop also needs a moving arrow to reach its zone.
        EXPECT_TRUE(Arrow().IsRunning()) << "a quick Retry must not take the meter away";
    }
}

TEST_F(HomeScreenTest, TheTutorialHoldsTheArrowOnPerfect)
{
    StartAt({});
    const float speed = Arrow().Speed;
    Arrow().SetTutorial(true);
    // Repeated on purpose: if the second call remembered the already changed speed as the one to
    // restore, the last check would fail.
    Arrow().SetTutorial(true);
    Game().Wait(1);
    EXPECT_EQ(Arrow().luckyType, LuckyType::Perfect);
    Arrow().SetTutorial(false);
    EXPECT_EQ(Arrow().Speed, speed);
}

TEST_F(HomeScreenTest, GoldThatArrivesInABattleLeavesTheHomeBarDown)
{
    StartAt({});
    BeginBattle();
    Profile().AddGold(1000);
    Game().Wait(1);
    // The gold must not bring the bottom bar back up over the battle.
    EXPECT_THAT(Game().Ui().panels, Not(Contains("MainBottomUIPanel")));
    EXPECT_FALSE(Arrow().IsRunning());
    EXPECT_FALSE(Game().CanTap("MainUIPanel.Retry")) << "not in the first waves";
}

TEST_F(HomeScreenTest, TheCountersOpenNoShopBetweenABattlesEndAndItsResult)
{
    constexpr std::array Counters{"MainUIPanel.GotoShopCoin", "MainUIPanel.GotoShopGem"};
    StartAt({.waves = 4});

    BeginBattle();
    DeployAll();
    // Waits for the state and not for the result screen, because the moment between the two is
    // what is tested. After a win with waves left the state is already PreBattle, as it is at
    // home.
    Game().WaitFor([] { return Controller().State != GameState::InBattle; }, 60, "the battle to end");
    ASSERT_EQ(Controller().State, GameState::PreBattle) << "a win with more waves to come";
    for (const char* counter : Counters) {
        Game().Tap(counter);
        // Gives a wrongly opened shop time to appear before its absence is checked.
        Game().Wait(0.5);
        EXPECT_FALSE(Game().IsShown("ShopUIPanel")) << counter;
    }
    EXPECT_THAT(Game().Ui().panels, Not(Contains("MainBottomUIPanel")));

    AwaitResult();
    LeaveResult();
    DismissPopups();
    // The same counter must open the shop once the player is really home, so the refusal above was
    // not permanent.
    Game().Tap(Counters[0]);
    Game().Until("ShopUIPanel", 2);
}

TEST_F(HomeScreenTest, AllThirteenCardsCanBeTappedAndAreWholeAgainInTheNextBattle)
{
    constexpr std::string_view Counts = "InBattleSoldierUIItem.countTxt";
    SetRemote("is_banner_ads_view", true);
    Progress progress{.waves = 3, .army = {}};
    for (const SoldierType type : SoldierKinds)
        progress.army.push_back({type, 2});
    StartAt(progress);

    BeginBattle();
    for (int card = 0; card < 13; ++card)
        Game().Tap(DeployCard, card);
    // Every card held two troops and has given one. This second tap empties card 0, so 12 cards
    // are left showing "1".
    Game().Tap(DeployCard, 0);
    EXPECT_FALSE(Game().CanTap(DeployCard, 0));
    EXPECT_EQ(std::ranges::count(Game().Texts(Counts), "1"), 12);
    EXPECT_THAT(Game().Ui().overflow, IsEmpty());

    Game().Tap("MainUIPanel.Retry");
    DismissPopups();
    BeginBattle();
    // Retry gives back every troop that was deployed, including those of the emptied card.
    EXPECT_EQ(Game().Texts(Counts), std::vector<std::string>(13, "2"));
    EXPECT_TRUE(Game().CanTap(DeployCard, 0));
}

} // namespace
} // namespace Pellmark

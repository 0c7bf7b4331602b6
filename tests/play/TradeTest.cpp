/*
 * Plays real battles until the trade panel comes up, then checks the army before and after each
 * way of answering it. PlayUntilTrade brings the panel on screen, Counts takes a snapshot of the
 * army, and the later checks compare against that snapshot. A skipped advert must change nothing
 * and a watched one must trade. A restart at the end of each test shows that the traded army was
 * saved.
 */
#include "play/ArmyOffersLook.h"
#include "progression/trade/TradeSoldierController.h"
#include "shell/profile/PlayerProfile.h"

namespace Pellmark {
namespace {

using Platform::AdvertOutcome;

// The spelling "Solider" belongs to the name the game is asked for, so it has to stay as it is.
constexpr auto TradeButton = "TradeSoliderPanel.TradeClick";

class TradeTest : public ArmyOffersTest {
protected:
    /// Plays until the trade is offered, closing whatever else comes.
    void PlayUntilTrade(bool isWinning)
    {
        for (int battle = 0; battle < 8; ++battle) {
            if (isWinning)
                FightToWin();
            else
                FightToLoss();
            LeaveResult();
            // The panel may come up a little after the result is left, so it is looked for every
            // quarter second, twelve times in all, before the next battle.
            for (double waited = 0; waited < 3; waited += 0.25) {
                if (Game().IsShown("TradeSoliderPanel"))
                    return;
                Game().Wait(0.25);
            }
            // Reached only when the wait found no trade, so a trade on screen stays open for the
            // test.
            DismissPopups();
        }
        // FAIL returns from this helper alone, so the calling test still goes on to its next line.
        FAIL() << "no trade was offered";
    }

    static int CountOf(SoldierType type) { return Profile().GetSoldier(type).Count; }

    /// Every kind of the army, by its count.
    static EnumArray<SoldierType, int> Counts()
    {
        EnumArray<SoldierType, int> counts{};
        for (const SoldierType type : SoldierKinds)
            counts[type] = CountOf(type);
        return counts;
    }
};

TEST_F(TradeTest, Variant1ComesAfterThreeDeclinedOffers)
{
    StartAt({.waves = 31, .army = {{SoldierType::Swordman, 20, 10}}});
    PlayUntilTrade(true);
    Game().Until(TradeButton, 3);
    Look("TradeSoliderPanel_1");
    EXPECT_THAT(Game().Texts("TradeSoliderPanel.powerTxt"), testing::IsEmpty());
    // The expected amounts are read off the panel. With 6 as input and 4 as output, the swordmen
    // must fall by 6 and the other kinds must rise by 4 together.
    const int given = std::stoi(Game().Text("TradeSoliderPanel.inputCount"));
    const int received = std::stoi(Game().Text("TradeSoliderPanel.outputCount"));
    const EnumArray<SoldierType, int> before = Counts();

    Game().SetAdvertOutcome(AdvertOutcome::Skip);
    Game().Tap(TradeButton);
    Game().Wait(9);
    EXPECT_EQ(Counts(), before);
    // The panel has to survive a skipped advert, because the same button is tapped again below.
    EXPECT_TRUE(Game().IsShown("TradeSoliderPanel"));

    Game().SetAdvertOutcome(AdvertOutcome::Watch);
    Game().Tap(TradeButton);
    Game().Wait(9);
    EXPECT_FALSE(Game().IsShown("TradeSoliderPanel"));
    EXPECT_EQ(CountOf(SoldierType::Swordman), before[SoldierType::Swordman] - given);
    // Summed over the other kinds, since the test does not fix which of them the trade hands out.
    int gained = 0;
    for (const SoldierType type : SoldierKinds) {
        if (type != SoldierType::Swordman)
            gained += CountOf(type) - before[type];
    }
    EXPECT_EQ(gained, received);
    // The lucky bar comes back with the home screen.
    EXPECT_THAT(Game().Texts("LuckyBar.perfectTxt"), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(TakeEventNames(),
                testing::IsSupersetOf({"show_trade_solider_map_offer", "reward_trade_solider_map", "ads_completed"}));

    const EnumArray<SoldierType, int> after = Counts();
    Restart();
    EXPECT_EQ(Counts(), after);
}

TEST_F(TradeTest, Variant2ComesAfterThreeLossesInARow)
{
    // Set ahead of StartAt, so that the second variant is already chosen when the game comes up.
    SetRemote("trade_soldier_type", 2);
    StartAt({.waves = 31, .army = {{SoldierType::Swordman, 20, 3}, {SoldierType::Archer, 2, 3}}});
    PlayUntilTrade(false);
    Game().Until(TradeButton, 3);
    Look("TradeSoliderPanel_2");
    EXPECT_THAT(Game().Texts("TradeSoliderPanel.inputCount"), testing::IsEmpty());
    // The expression must match the whole text: "+12%" passes, while "12%" and "+1.5%" do not.
    EXPECT_THAT(Game().Text("TradeSoliderPanel.powerTxt"), testing::MatchesRegex("\\+[0-9]+%"));
    const EnumArray<SoldierType, int> before = Counts();

    // Closing it trades nothing, and the lucky bar comes back.
    Game().Tap("TradeSoliderPanel.Close");
    Game().Wait(1);
    EXPECT_EQ(Counts(), before);
    EXPECT_THAT(Game().Texts("LuckyBar.perfectTxt"), testing::Not(testing::IsEmpty()));

    // Three more losses bring it back, and a watched video trades one for one.
    DismissPopups();
    PlayUntilTrade(false);
    Game().Until(TradeButton, 3);
    // A fresh snapshot, as the comparison has to start from the army that this second offer finds.
    const EnumArray<SoldierType, int> again = Counts();
    Game().SetAdvertOutcome(AdvertOutcome::Skip);
    Game().Tap(TradeButton);
    Game().Wait(9);
    EXPECT_EQ(Counts(), again);
    Game().SetAdvertOutcome(AdvertOutcome::Watch);
    Game().Tap(TradeButton);
    Game().Wait(9);
    EXPECT_FALSE(Game().IsShown("TradeSoliderPanel"));
    int total = 0;
    int totalBefore = 0;
    for (const SoldierType type : SoldierKinds) {
        total += CountOf(type);
        totalBefore += again[type];
    }
    // An equal total alone would also hold if nothing had been traded, so the next check asks for
    // a different mix as well.
    EXPECT_EQ(total, totalBefore);
    EXPECT_NE(Counts(), again);
    const EnumArray<SoldierType, int> after = Counts();
    Restart();
    EXPECT_EQ(Counts(), after);
}

} // namespace
} // namespace Pellmark

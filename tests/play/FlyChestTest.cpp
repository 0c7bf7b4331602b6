/*
 * Plays the flying chest from its launch to its claim, and checks when it comes, what it pays and
 * what ends its effect. A launch is recognised by its reported event, and the chest on the screen
 * by whether it can be tapped.
 */
#include "battle/units/UnitBoosts.h"
#include "economy/flychest/FlyChestController.h"
#include "economy/shop/ShopPackages.h"
#include "shell/core/GameController.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

constexpr auto Chest = "FlyChestPanel.FlyClick";
constexpr auto ClaimButton = "FlyChestPanel.Claim";

class FlyChestTest : public PlayTest {
protected:
    // The values go in before StartAt, so that the game starts with the unlocking flight behind it
    // and only losses launch a chest.
    void StartAfterTheFirstFlight()
    {
        SetRemote("is_special_offer_view", false);
        SetPref("i_f_c_u", 1);
        SetPref("fly_c_f_s", 1);
        StartAt({.waves = 15});
    }

    // Reading the events also uses them up, so each call answers for the time since the last one.
    bool HasLaunched() { return std::ranges::count(TakeEventNames(), "show_flying_chest") > 0; }

    // Each retry out of a running battle counts as a loss, as a defeat does.
    void GiveUp(int times)
    {
        for (int i = 0; i < times; ++i) {
            BeginBattle();
            Game().Until("MainUIPanel.Retry", 10);
            Game().Tap("MainUIPanel.Retry");
            DismissPopups();
        }
    }

    /// Watches videos for chests until one of that kind is open on the screen.
    void OpenChest(FlyChestType wanted)
    {
        // Three losses are booked directly for each attempt. A chest of another kind is claimed to
        // clear the way, reward included, while the wanted one is left open and unclaimed for the
        // caller.
        FlyChestController& chests = *Controller().flyChestController;
        for (int attempt = 0; attempt < 20; ++attempt) {
            for (int i = 0; i < 3; ++i)
                chests.AddLoseCount();
            Ui().GetQueue();
            Game().Until(Chest, 5);
            Game().Tap(Chest);
            Game().Until(ClaimButton, 10);
            if (chests.flyChestType == wanted)
                return;
            Claim();
        }
        FAIL() << "no chest of that kind came";
    }

    void Claim()
    {
        Game().Until(ClaimButton, 1);
        Game().Tap(ClaimButton);
        Game().Wait(0.5);
    }
};

TEST_F(FlyChestTest, FliesOnBeingUnlockedAndIsGoneAfterTwentySeconds)
{
    StartAt({.waves = 13});
    WinWave();
    EXPECT_FALSE(HasLaunched());
    WinWave();
    EXPECT_TRUE(HasLaunched());
    Game().Until(Chest, 5);
    Game().Wait(20);
    EXPECT_FALSE(Game().CanTap(Chest));

    Restart();
    DismissPopups();
    EXPECT_FALSE(HasLaunched());
}

TEST_F(FlyChestTest, NeedsThreeLossesInARowAndLeavesWhenABattleStarts)
{
    StartAfterTheFirstFlight();
    // The win breaks the row: four losses in all, but only two since then. The defeat below is the
    // third.
    GiveUp(2);
    WinWave();
    GiveUp(2);
    EXPECT_FALSE(HasLaunched());
    LoseWave();
    EXPECT_TRUE(HasLaunched());

    Game().Until(Chest, 5);
    GiveUp(1);
    EXPECT_FALSE(HasLaunched());
    EXPECT_FALSE(Game().CanTap(Chest));
}

TEST_F(FlyChestTest, DoubleDamageLastsUntilAGoldChestWhoseGoldSurvivesACrash)
{
    StartAfterTheFirstFlight();
    const float plain = UnitBoosts::For(SoldierType::Swordman, TeamType::Player).damage;
    const auto worth = static_cast<std::uint64_t>(ShopPackages::FreeGold());
    OpenChest(FlyChestType::X2Attack);
    Claim();
    EXPECT_FLOAT_EQ(UnitBoosts::For(SoldierType::Swordman, TeamType::Player).damage, 2 * plain);
    EXPECT_EQ(UnitBoosts::For(SoldierType::Swordman, TeamType::Enemy).damage, 1);

    // Read only now, since gold chests claimed on the way to the double damage would have raised
    // it.
    const std::uint64_t before = Profile().Gold();
    OpenChest(FlyChestType::Gold);
    // Opening the chest already ends the double damage, while the gold waits for the claim.
    EXPECT_FLOAT_EQ(UnitBoosts::For(SoldierType::Swordman, TeamType::Player).damage, plain);
    EXPECT_EQ(Profile().Gold(), before);
    Claim();
    EXPECT_EQ(Profile().Gold(), before + worth);

    OpenChest(FlyChestType::Gold);
    // This chest is open but unclaimed, and its gold must still be there after the restart: one
    // worth claimed above and one from here.
    Game().Kill();
    Start();
    EXPECT_EQ(Profile().Gold(), before + 2 * worth);
}

} // namespace
} // namespace Pellmark

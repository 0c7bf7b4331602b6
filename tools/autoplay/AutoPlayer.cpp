/*
 * Plays the game as a simulated player and records each battle in a row. A round shops if the
 * spending mode allows, notes the state of the profile, times the lucky meter, deploys every card
 * and waits for a winner. It then leaves the result screen, or gives up when the battle takes too
 * long, and clears the pop-ups so that the next round starts from the home screen. The driver is
 * borrowed and must outlive the player.
 */
#include "autoplay/AutoPlayer.h"

#include "battle/hud/LuckyBar.h"
#include "drive/Dismissals.h"
#include "shell/core/GameController.h"
#include "shell/core/GameEvents.h"
#include "shell/core/GameManager.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

#include <optional>

namespace Pellmark {

namespace {

constexpr std::string_view FightButton = "MainBottomUIPanel.OnFightClick";
constexpr std::string_view BuyCardButton = "MainBottomUIPanel.OnBuyArmyClick";
constexpr std::string_view UpgradeButton = "MainBottomUIPanel.OnUpgradeClick";
constexpr std::string_view DeployCard = "InBattleSoldierUIItem.OnClick";
constexpr std::string_view CardCount = "InBattleSoldierUIItem.countTxt";
constexpr std::string_view NextButton = "GameOverUIPanel.OnNextClick";
constexpr std::string_view RetryButton = "MainUIPanel.Retry";

/// A player who has watched a battle this long gives it up with the retry button.
constexpr double LongestBattle = 300;
constexpr double LookInterval = 0.25;
constexpr int StepsBetweenDeploys = 4;
/// One battle in this many, the player waits for the meter's perfect centre; otherwise the middle zone does.
constexpr int PerfectAimOneIn = 3;

/// Hears who won.
struct Referee : Tracked {
    Referee() { EventManager::Instance().AddListener(this, &Referee::OnWaveFinished); }
    void OnWaveFinished(const WaveFinishEvent& finish) { winner = finish.winTeam; }

    std::optional<TeamType> winner;
};

} // namespace

// The seed given here drives only the choice of aim, one draw for each battle.
AutoPlayer::AutoPlayer(Driver& driver, Spending spending, std::uint64_t seed)
    : game(driver), spending(spending), aim(seed)
{
}

void AutoPlayer::Begin()
{
    // The tutorial leads by the hand, and would take over the taps.
    game.Set(PlayerPrefParameter::FINISHED_TUT_WAVE_INDEX, 9999);
    game.Start();
    DismissPopups();
}

int AutoPlayer::WavesWon() const
{
    return Profile().WaveCount;
}

WaveRow AutoPlayer::PlayRound()
{
    WaveRow row;
    if (spending == Spending::Sensible)
        Shop(row);

    // Taken after shopping and before the fight: `goldBefore` is what the purchases left, and the
    // wave is the one about to be fought. With 8 waves won, that is wave 9.
    const PlayerProfile& profile = Profile();
    const LevelData& level = Manager().GetDataLevelCurrent();
    row.wave = profile.WaveCount + 1;
    row.level = profile.GameLevel;
    row.waveInLevel = profile.WaveIndex + 1;
    row.map = level.MapId;
    row.isBoss = Manager().CurrentWave().waveType == WaveType::Boss;
    row.goldBefore = profile.Gold();
    row.army = profile.CalculateTotalSoldier();
    row.upgrades = profile.BuySlotCount;

    // Listens from before the Fight tap, so that even a very short battle is heard.
    Referee referee;
    StopMeterAndFight();
    // The count starts with the wait for the deploy bar and grows with each wait below.
    row.battleSeconds = game.Until("InBattleBottomUIPanel", 10);
    const int cards = static_cast<int>(game.Texts(CardCount).size());
    // The winner is checked before each card and each tap, since the battle can be decided while
    // troops are still being deployed.
    for (int card = 0; card < cards && !referee.winner; ++card) {
        while (!referee.winner && game.CanTap(DeployCard, card) &&
               game.Text(CardCount, static_cast<std::size_t>(card)) != "0") {
            game.Tap(DeployCard, card);
            game.Step(StepsBetweenDeploys);
            // A tap counts as one step besides the 4 that follow, so each deployment adds 5/60,
            // about 0.083 s.
            row.battleSeconds += (1.0 + StepsBetweenDeploys) / 60;
        }
    }
    // Looking at the screen costs more than a step does.
    while (!referee.winner && row.battleSeconds < LongestBattle) {
        game.Wait(LookInterval);
        row.battleSeconds += LookInterval;
    }
    // No winner by now means that time ran out. `isWon` then keeps its default, false.
    if (!referee.winner) {
        GiveUp();
        row.isGivenUp = true;
    } else {
        row.isWon = referee.winner == TeamType::Player;
        game.Until(NextButton, 15);
        LeaveResult();
    }
    DismissPopups();
    // Read last, so it covers whatever the result screen and the pop-ups changed.
    row.goldAfter = Profile().Gold();
    return row;
}

void AutoPlayer::Shop(WaveRow& row)
{
    // Each buy is worth about as much as the other; the cheaper one stretches the gold further.
    for (;;) {
        const PlayerProfile& profile = Profile();
        const bool canBuy = profile.CanBuySoldierByGold();
        const bool canUpgrade = profile.CanUpgradeSoldierAndCastle();
        // On equal prices the upgrade wins. If both can be had, an upgrade at 100 goes before a
        // card at 120, but a card at 100 before an upgrade at 120. If only one can be had, price
        // does not matter. The profile is read again on each pass, as a purchase can change gold
        // and prices.
        if (canUpgrade && (!canBuy || profile.CurrentUpgradePrice <= profile.CurrentArmyPrice)) {
            Upgrade();
            ++row.upgradesBought;
        } else if (canBuy) {
            BuyCard();
            ++row.cardsBought;
        } else {
            return;
        }
    }
}

void AutoPlayer::BuyCard()
{
    game.Tap(BuyCardButton);
    // The card is handed over in a panel of its own, which has to appear and be claimed before
    // other pop-ups are dealt with.
    game.Until("CardRewarPanel.ClaimNormalCard", 10);
    game.Tap("CardRewarPanel.ClaimNormalCard");
    DismissPopups();
}

void AutoPlayer::Upgrade()
{
    game.Tap(UpgradeButton);
    DismissPopups();
}

void AutoPlayer::StopMeterAndFight()
{
    // Draws 1, 2 or 3 with equal chance, and only 1 aims for the perfect centre.
    const bool isAimingForPerfect = std::uniform_int_distribution(1, PerfectAimOneIn)(aim) == 1;
    const LuckyType wanted = isAimingForPerfect ? LuckyType::Perfect : LuckyType::Normal;
    // Held by reference, so the condition sees the arrow's zone as it moves. The tap follows the
    // wait directly, with no step between in which the arrow could move on.
    const LuckyArrow& arrow = Ui().MainBottomUiPanel->luckyBar.luckyArrow;
    game.WaitFor([&arrow, wanted] { return arrow.luckyType == wanted; }, 10, "the lucky meter to come round");
    game.Tap(FightButton);
}

void AutoPlayer::GiveUp()
{
    // Without a button to leave by, the run cannot go on, so the error reports who is still on the
    // field.
    if (!game.CanTap(RetryButton)) {
        const BattleReport field = game.Battle();
        throw DriveError(fmt::format(
            "the battle was still going after {:.0f} s, with {} allies and {} enemies on the field, and no way out",
            LongestBattle, field.allies, field.enemies));
    }
    game.Tap(RetryButton);
    // Both must hold: the state has left the battle, and the loading screen no longer covers the
    // home screen.
    game.WaitFor([this] { return Controller().State != GameState::InBattle && !game.IsShown("LoadingPanel"); }, 20,
                 "the way home from a battle given up");
    game.Wait(0.5);
}

void AutoPlayer::LeaveResult()
{
    game.Tap(NextButton);
    game.WaitFor([this] { return !game.IsShown("GameOverUIPanel") && !game.IsShown("LoadingPanel"); }, 20,
                 "the result screen to go");
    game.Wait(0.5);
}

void AutoPlayer::DismissPopups()
{
    // Qualified, since the member's own name hides the free function here.
    Pellmark::DismissPopups(game);
}

} // namespace Pellmark

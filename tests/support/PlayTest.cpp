/*
 * Writes a chosen progress into the preferences and plays battles through the game's own buttons.
 * Starting stores the progress first, then launches the game and clears its pop-ups. A battle runs
 * from the Fight tap through deployment to the result screen, while a listener notes the winner to
 * compare with the one the test expects. Leaving the result and dismissing pop-ups are separate
 * moves, which the whole-round helpers chain together.
 */
#include "support/PlayTest.h"

#include "drive/Dismissals.h"
#include "shell/core/GameEvents.h"
#include "shell/data/LevelDatabase.h"
#include "shell/data/SoliderUnlockData.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/SoldierInfo.h"

#include <algorithm>

namespace Pellmark {

using namespace PlayerPrefParameter;

namespace {

constexpr double LongestBattle = 180;

/// Hears who won.
struct Referee : Tracked {
    Referee() { EventManager::Instance().AddListener(this, &Referee::OnWaveFinished); }
    void OnWaveFinished(const WaveFinishEvent& finish) { winner = finish.winTeam; }

    std::optional<TeamType> winner;
};

// Lists the kinds in the order of the unlock file, whatever the order of the army. The file's two
// lists run in parallel: a kind due at 5 waves is left out at 4, unless the army has a squad of
// it.
std::vector<SoldierType> UnlockOrder(const Progress& progress)
{
    const auto unlocks = Json::Load("data/unlocks.json").Get<SoliderUnlockData>();
    std::vector<SoldierType> order;
    for (std::size_t i = 0; i < unlocks.soliderList.size(); ++i) {
        const SoldierType type = unlocks.soliderList[i];
        if (unlocks.levelUnlockList[i] <= progress.waves || std::ranges::count(progress.army, type, &Squad::type) > 0)
            order.push_back(type);
    }
    return order;
}

} // namespace

void PlayTest::SetProgress(const Progress& progress)
{
    int level = 1;
    int waveIndex = progress.waves;
    for (const LevelData& authored : Json::Load("data/campaign.json").Get<LevelDatabase>().levels) {
        // Takes whole levels off the count until the rest falls inside one. With levels of 3 and 5
        // waves, 4 waves won give level 2, index 1. Past the end of the campaign, 10 waves give
        // level 3, index 2.
        if (waveIndex < std::ssize(authored.WaveList))
            break;
        waveIndex -= static_cast<int>(authored.WaveList.size());
        ++level;
    }
    SetPref(GAMELEVEL, level);
    SetPref(WAVE_INDEX, waveIndex);
    SetPref(WAVE_COUNT, progress.waves);
    // Gold is 64 bits wide and is stored as text, unlike the `int` values around it.
    SetPref(GOLD, std::to_string(progress.gold));
    SetPref(GEM, progress.gems);
    SetPref(ALLY_CASTLE_LEVEL, progress.castleLevel);
    if (progress.skipsTutorial)
        SetPref(FINISHED_TUT_WAVE_INDEX, 9999);

    const std::vector<SoldierType> unlocked = UnlockOrder(progress);
    SoldierRoster roster;
    for (const SoldierType type : EnumValues<SoldierType>())
        roster[type] = {.Type = type, .IsUnlocked = std::ranges::count(unlocked, type) > 0};
    // Runs after the pass over all kinds, so a squad replaces its kind's empty entry. Of two
    // squads of one kind, the later one stays.
    for (const Squad& squad : progress.army)
        roster[squad.type] = {.Type = squad.type, .IsUnlocked = true, .Level = squad.level, .Count = squad.count};
    SetPref(SOLDIERS_INFO, Json(std::vector(roster.begin(), roster.end())).Dump());
    SetPref(UNLOCKED_ARMY_DATA, Json(unlocked).Dump());
}

void PlayTest::StartAt(const Progress& progress)
{
    SetProgress(progress);
    Start();
    DismissPopups();
}

void PlayTest::BeginBattle()
{
    Game().Tap(FightButton);
    Game().Until("InBattleBottomUIPanel", 10);
}

void PlayTest::DeployAll()
{
    const auto cards = static_cast<int>(Game().Texts("InBattleSoldierUIItem.countTxt").size());
    for (int card = 0; card < cards; ++card) {
        // Asked again before every tap, since a tap can change the count or the battle can end
        // meanwhile. The text is read only while the card can be tapped.
        while (Game().CanTap(DeployCard, card) &&
               Game().Text("InBattleSoldierUIItem.countTxt", static_cast<std::size_t>(card)) != "0") {
            Game().Tap(DeployCard, card);
            Game().Step(4);
        }
    }
}

void PlayTest::AwaitResult()
{
    // Looking at the screen costs more than a step does.
    for (double waited = 0; waited < LongestBattle && !Game().IsShown("GameOverUIPanel"); waited += 0.25)
        Game().Wait(0.25);
    // The panel can show before its button is ready, so this waits for the button itself.
    Game().Until(NextButton, 15);
}

void PlayTest::Fight(TeamType expectedWinner)
{
    // Must listen before the battle begins, or the result could be missed.
    Referee referee;
    BeginBattle();
    if (expectedWinner == TeamType::Player)
        DeployAll();
    AwaitResult();
    // With no result heard, `winner` is empty and equals neither team, so that throws too.
    if (referee.winner != expectedWinner)
        throw DriveError("the battle went the other way");
}

void PlayTest::FightToWin()
{
    Fight(TeamType::Player);
}

void PlayTest::FightToLoss()
{
    Fight(TeamType::Enemy);
}

void PlayTest::LeaveResult()
{
    Game().Tap(NextButton);
    Game().WaitFor([this] { return !Game().IsShown("GameOverUIPanel") && !Game().IsShown("LoadingPanel"); }, 20,
                   "the result screen to go");
    Game().Wait(0.5);
}

std::vector<std::string> PlayTest::DismissPopups()
{
    // Qualified because the member of the same name would hide the free function.
    return Pellmark::DismissPopups(Game());
}

void PlayTest::WinWave()
{
    FightToWin();
    LeaveResult();
    DismissPopups();
}

void PlayTest::LoseWave()
{
    FightToLoss();
    LeaveResult();
    DismissPopups();
}

} // namespace Pellmark

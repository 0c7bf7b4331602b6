/*
 * Wires the developer screen's buttons to actions on the profile, the battle and the clock. Most
 * handlers follow one path: ReadNumber parses a text field, a bad entry ends the action, and
 * otherwise the profile is changed and whatever shows it is refreshed. The jumps between levels
 * and waves keep three profile numbers in step: GameLevel, WaveIndex within the level, and
 * WaveCount over all levels. Messages go through SetErrorTxt, which clears them after a few
 * seconds. Simple cheats come from GameControllerCheats by way of a table.
 */
#include "shell/devtools/HackCanvas.h"

#include "battle/controller/BattleController.h"
#include "battle/hud/WaveBar.h"
#include "economy/specialoffer/SpecialOfferPanel.h"
#include "economy/specialoffer/SpecialOfferProfile.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "progression/recruit/DataRandomizeProfile.h"
#include "shell/camera/CameraController.h"
#include "shell/core/GameController.h"
#include "shell/core/GameManager.h"
#include "shell/data/LevelDatabase.h"
#include "shell/devtools/GameControllerCheats.h"
#include "shell/home/MainUIPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/ProfileEvents.h"
#include "shell/ui/UIMainManager.h"

#include <charconv>

namespace Pellmark {

namespace {

constexpr float ErrorSeconds = 3;
// Equal to MaxUpgradeLevel but not tied to it, and the message in UpgradeSoldier spells the 10 out
// again. All three need changing together.
constexpr int MostSoldierLevel = 10;
constexpr int RichGoldKey = 1000;

/// The waves of the levels before this one.
int WavesBefore(int level)
{
    // Levels count from 1, so level 1 gives 0. If levels 1 and 2 have 5 and 7 waves, level 3 gives
    // 12.
    int waves = 0;
    for (int earlier = 1; earlier < level; ++earlier)
        waves += static_cast<int>(Manager().levelDatabase->GetLevelData(earlier).WaveList.size());
    return waves;
}

// The last step of a jump. Callers move the profile to its new level and wave first, since this
// takes no arguments and only refreshes the data, the wave bar, the home view and the map.
void ReturnHomeAndLoadMap()
{
    Manager().GetDataLevelCurrent();
    Ui().mainUIPanel->waveBar.SetNextLevel();
    Ui().SetHomeUI();
    CameraController::Instance->SetHomeCamera();
    Controller().CheckLoadLevelMap();
}

} // namespace

HackCanvas::HackCanvas(Entity& entity) : BaseUI(entity)
{
    OnClick("AddGold", this, &HackCanvas::AddGold);
    OnClick("AddGem", this, &HackCanvas::AddGem);
    OnClick("AddLevel", this, &HackCanvas::AddLevel);
    OnClick("AddWave", this, &HackCanvas::AddWave);
    OnClick("GotoLevel", this, &HackCanvas::GotoLevel);
    OnClick("UpgradeSoldier", this, &HackCanvas::UpgradeSoldier);
    OnClick("AddSoldier", this, &HackCanvas::AddSoldier);
    OnClick("NextLevel", this, &HackCanvas::NextLevel);
    OnClick("NextWave", this, &HackCanvas::NextWave);
    OnClick("HackSpeed2", this, [this] { HackSpeed(2); });
    OnClick("HackSpeed5", this, [this] { HackSpeed(5); });
    OnClick("SpeedNormal", this, &HackCanvas::SpeedNormal);
    // What the editor's keys A, B, S and D do.
    OnClick("KeyGold", this, [] { Profile().AddGold(RichGoldKey); });
    OnClick("KeyBuySoldier", this, [this] { CheckBuySoldierByGold(0); });
    OnClick("KeySpecialOffer1", this, [this] { ShowSpecialOffer(1); });
    OnClick("KeySpecialOffer2", this, [this] { ShowSpecialOffer(0); });
    OnClick("SpawnTestSoldiers", this, &HackCanvas::SpawnTestSoldiers);
    OnClick("CloseUIElement", this, &HackCanvas::CloseUIElement);

    namespace Cheats = GameControllerCheats;
    // Pairs a button's action name with its function; a new cheat without arguments needs only a
    // row here.
    const std::pair<std::string_view, void (*)()> cheats[] = {
        {"CheatAddGold", Cheats::AddGold},
        {"CheatAddGold10", Cheats::AddGold10},
        {"CheatResetGold", Cheats::ResetGold},
        {"CheatTime", Cheats::CheatTime},
        {"CheatTimeNormal", Cheats::TimeNormal},
        {"CheatFinishTut", Cheats::FinishTut},
        {"CheatWave", Cheats::CheatWave},
        {"CheateAttack", Cheats::CheateAttack},
        {"CheateAttackArmy", Cheats::CheateAttackArmy},
        {"CheateDogAtk", Cheats::CheateDogAtk},
        {"CheateAttackMagic", Cheats::CheateAttackMagic},
        {"CheateHpCastle", Cheats::CheateHpCastle},
        {"CheateAttackDragon", Cheats::CheateAttackDragon},
        {"CheatIncreaseGold", Cheats::IncreaseGold},
        {"CheatGoldReduction", Cheats::GoldReduction},
        {"CheatLucky", Cheats::Lucky},
        {"CheatPvpStronger", Cheats::PvpStrongerEnemy},
        {"CheatPvpEqual", Cheats::PvpEqualEnemy},
        {"CheatPvpWeaker", Cheats::PvpWeakerEnemy},
        {"CheatResetPvp", Cheats::ResetPvpEnemy},
        {"CheatWinStronger", Cheats::WinPlayerStronger},
        {"CheatWinEqual", Cheats::WinPlayerEqual},
        {"CheatWinWeaker", Cheats::WinPlayerWaker},
        {"CheatWinSuperBoss", Cheats::WinSuperBoss},
    };
    // The pointer is copied into the lambda because the table is local and gone once the
    // constructor ends, long before a click.
    for (const auto& [action, cheat] : cheats)
        OnClick(action, this, [run = cheat] { run(); });
}

void HackCanvas::OnStart()
{
    // The options follow the enum's order from None on, so an option's index is also its
    // SoldierType number. SelectedKind casts on that basis; sorting or filtering this list would
    // make it return the wrong kind.
    std::vector<std::string> kinds;
    for (const SoldierType kind : EnumValues<SoldierType>())
        kinds.emplace_back(kind == SoldierType::None ? "Castle" : NameOf(kind));
    soldierDropdown.SetOptions(std::move(kinds));
    errorTxt.SetText("");
}

// Gives a number only if the whole field is one. The message is shown for any unreadable text, not
// just an empty field; an empty message means failing silently.
std::optional<int> HackCanvas::ReadNumber(const TextField& field, std::string_view errorWhenEmpty)
{
    const std::string& text = field.Value();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so "12a" would pass as 12 without the
    // check of the end. It also refuses leading spaces, a plus sign and numbers too large for an
    // int. A minus sign is accepted, so callers that need a range check it themselves.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        if (!errorWhenEmpty.empty())
            SetErrorTxt(errorWhenEmpty);
        return std::nullopt;
    }
    return number;
}

SoldierType HackCanvas::SelectedKind() const
{
    return static_cast<SoldierType>(soldierDropdown.Selected());
}

void HackCanvas::AddGold()
{
    if (const std::optional<int> gold = ReadNumber(goldTxt))
        Profile().AddGold(*gold);
}

void HackCanvas::AddGem()
{
    if (const std::optional<int> gems = ReadNumber(gemTxt))
        Profile().AddGem(*gems);
}

void HackCanvas::AddLevel()
{
    const std::optional<int> level = ReadNumber(levelTxt);
    if (!level)
        return;
    // Leaves WaveCount alone, unlike GotoLevel, and goes straight into battle at the level's first
    // wave.
    Profile().GameLevel = *level;
    Profile().RandomProfile->InitUpgradeSoldierRandomizer();
    Profile().WaveIndex = 0;
    Battle().StartBattle();
}

void HackCanvas::AddWave()
{
    // Replaces the count, despite the "Add" in the name.
    if (const std::optional<int> waves = ReadNumber(waveCountTxt))
        Profile().WaveCount = *waves;
}

// Jumps to a wave of a level, with both numbers as the player counts them, from 1. Both fields are
// read and the wave is checked before RestartWave, so a refused entry leaves the running game
// untouched.
void HackCanvas::GotoLevel()
{
    const std::optional<int> level = ReadNumber(levelTxt, "level is empty");
    if (!level)
        return;
    const std::optional<int> wave = ReadNumber(waveCountTxt, "wave is empty");
    if (!wave)
        return;
    if (*wave < 1 || *wave > std::ssize(Manager().levelDatabase->GetLevelData(*level).WaveList)) {
        SetErrorTxt("wave is out of range");
        return;
    }
    Controller().RestartWave();
    PlayerProfile& profile = Profile();
    profile.GameLevel = *level;
    profile.RandomProfile->InitUpgradeSoldierRandomizer();
    // WaveCount is the number of waves already finished. With 12 waves in the earlier levels, wave
    // 2 gives 12 + 2 - 1 = 13.
    profile.WaveCount = WavesBefore(*level) + *wave - 1;
    Log::Info("Wave count = {0}", profile.WaveCount);
    Manager().GetDataLevelCurrent();
    // The index counts from 0 within the level, so wave 2 is index 1.
    profile.WaveIndex = *wave - 1;
    Ui().mainUIPanel->waveBar.SetNextLevel();
    Ui().mainUIPanel->StartInfo();
    Controller().CheckLoadLevelMap();
}

void HackCanvas::UpgradeSoldier()
{
    const std::optional<int> level = ReadNumber(solderLevelTxt, "soldier level cannot be empty");
    if (!level)
        return;
    if (*level < 1 || *level > MostSoldierLevel) {
        SetErrorTxt("soldier level must in range 1->10");
        return;
    }
    const SoldierType kind = SelectedKind();
    // The castle's level lives in its own profile field and has its own event, so it never reaches
    // SoldierInfoArr.
    if (kind == SoldierType::None) {
        Profile().AllyCastleLevel = *level;
        EventManager::Instance().Raise(CastleUpgradeEvent{});
        return;
    }
    // A reference, so the level is written into the profile itself. The event is raised afterwards
    // and carries the new level.
    SoldierInfo& soldier = Profile().SoldierInfoArr[kind];
    soldier.Level = *level;
    EventManager::Instance().Raise(SoldierUpgradedEvent{.upgradedSoldierInfo = soldier});
}

void HackCanvas::AddSoldier()
{
    const std::optional<int> count = ReadNumber(solderCountTxt, "soldier count cannot be empty");
    if (!count)
        return;
    const SoldierType kind = SelectedKind();
    // The castle is not a kind of soldier: unlocking it would unlock None.
    if (kind == SoldierType::None) {
        SetErrorTxt("select wrong soldier type");
        return;
    }
    // Unlocks the kind as well, so a soldier can be added before its wave has come.
    Profile().ForceUnlockSoldier(kind);
    Profile().AddSoldier(kind, *count);
}

void HackCanvas::NextLevel()
{
    Controller().RestartWave();
    Profile().LevelUp(1);
    // Must follow LevelUp, because it reads GameLevel again to count the waves before the new
    // level.
    Profile().WaveCount = WavesBefore(Profile().GameLevel);
    Profile().WaveIndex = 0;
    ReturnHomeAndLoadMap();
}

void HackCanvas::NextWave()
{
    // The running wave is reset first; the controller then advances the wave itself, so no profile
    // numbers are set here.
    Controller().RestartWave();
    Controller().NextWave();
    ReturnHomeAndLoadMap();
}

// Writes the same scale as the CheatTime buttons, so the last click wins.
void HackCanvas::HackSpeed(int xSpeed)
{
    World::Time().scale = static_cast<float>(xSpeed);
}

void HackCanvas::SpeedNormal()
{
    World::Time().scale = 1;
}

int HackCanvas::CheckBuySoldierByGold(int /*value*/)
{
    SetErrorTxt(SelectedKind() == SoldierType::None ? "select wrong soldier type" : "no more empty slot");
    return -1;
}

void HackCanvas::ShowSpecialOffer(int type)
{
    // The offer is chosen through the profile, as Show takes no argument; it is therefore set
    // before the panel opens.
    Profile().specialOfferProfile->SSpecialOfferType = static_cast<SpecialOfferType>(type);
    Ui().specialOfferPanel->Show();
}

void HackCanvas::SpawnTestSoldiers()
{
    // Walking soldiers for looking at crowds; they go in at the player's gate, so only a battle takes them.
    if (Controller().State != GameState::InBattle) {
        SetErrorTxt("start a battle first");
        return;
    }
    // An unreadable field means one soldier; zero or a negative number spawns none.
    const int count = ReadNumber(testCountTxt).value_or(1);
    for (int i = 0; i < count; ++i)
        Battle().SpawnAlly(SoldierType::Swordman, 1);
}

void HackCanvas::SetErrorTxt(std::string_view text)
{
    errorTxt.SetText(text);
    // Stops the timer of the previous message. Otherwise a message shown two seconds after another
    // would be wiped after only one second. Empty text clears the line at once and starts no
    // timer.
    hideError.Stop();
    if (!text.empty())
        hideError = StartRoutine(CoHideError());
}

Routine HackCanvas::CoHideError()
{
    co_await Seconds(ErrorSeconds);
    // Clears the text directly: SetErrorTxt would stop hideError, which is this very routine.
    errorTxt.SetText("");
}

HackCanvasButton::HackCanvasButton(Entity& entity, HackCanvas& hackCanvas) : View(entity)
{
    // The screen is captured by reference, so it must live as long as this button can be clicked.
    OnClick("OpenHackCanvas", this, [&hackCanvas] { hackCanvas.Show(); });
}

} // namespace Pellmark

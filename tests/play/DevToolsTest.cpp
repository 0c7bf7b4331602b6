/*
 * Plays the developer cheat screen through its own fields, dropdown and buttons, then checks its
 * error line and the player's profile. The cheat tests begin with OpenOnEditor, because the screen
 * can be opened on the editor platform but not on the default one. Enter and Choose then fill the
 * screen in, and Error reads back its answer.
 */
#include "shell/devtools/HackCanvas.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

class DevToolsTest : public PlayTest {
protected:
    void OpenOnEditor(const Progress& progress = {.waves = 5})
    {
        options.platform = Platform::PlatformKind::Editor;
        StartAt(progress);
        Game().Tap("HackCanvasButton.OpenHackCanvas");
        Game().Until("HackCanvas", 2);
    }

    // Looks through the direct children of the UI root, so it works only once the screen has been
    // opened. It throws instead of giving back null, which lets the callers use the reference
    // unchecked.
    static HackCanvas& Screen()
    {
        for (Entity* child : Ui().GetEntity().Children()) {
            if (HackCanvas* screen = child->Find<HackCanvas>())
                return *screen;
        }
        throw std::runtime_error("no cheat screen");
    }

    /// Types into the field as the maker would, and taps the button.
    void Enter(std::string_view field, std::string_view value, std::string_view button)
    {
        Screen().Find<TextField>(field).SetValue(value);
        Game().Tap(fmt::format("HackCanvas.{}", button));
        Game().Step();
    }

    // The kind must be spelled as in the dropdown, because a name that is not there gives the
    // index one past the last option.
    void Choose(std::string_view kind)
    {
        Dropdown& kinds = Screen().Find<Dropdown>("soldierDropdown");
        kinds.Select(static_cast<int>(std::ranges::find(kinds.Options(), kind) - kinds.Options().begin()));
    }

    // A hidden error line and a blank one both read as an empty string.
    std::string Error()
    {
        const std::vector<std::string> shown = Game().Texts("HackCanvas.errorTxt");
        return shown.empty() ? "" : shown.front();
    }
};

TEST_F(DevToolsTest, APhoneHasNoCheatScreen)
{
    StartAt({.waves = 5});
    EXPECT_FALSE(Game().CanTap("HackCanvasButton.OpenHackCanvas"));
}

TEST_F(DevToolsTest, TroopsGoOnlyToAKindOfSoldier)
{
    OpenOnEditor();
    // The castle is in the dropdown but is no soldier, so the count is refused. None is checked as
    // well, in case the troops were booked under it.
    Choose("Castle");
    Enter("solderCountTxt", "5", "AddSoldier");
    EXPECT_EQ(Error(), "select wrong soldier type");
    EXPECT_FALSE(Profile().GetSoldier(SoldierType::None).IsUnlocked);

    Choose("Giant");
    Enter("solderCountTxt", "5", "AddSoldier");
    EXPECT_TRUE(Profile().GetSoldier(SoldierType::Giant).IsUnlocked);
    EXPECT_EQ(Profile().GetSoldier(SoldierType::Giant).Count, 5);
    Enter("solderCountTxt", "", "AddSoldier");
    EXPECT_EQ(Error(), "soldier count cannot be empty");
    Game().Wait(3.1);
    EXPECT_EQ(Error(), "");
}

TEST_F(DevToolsTest, LevelsAreCheckedBeforeTheyAreSet)
{
    OpenOnEditor();
    Choose("Castle");
    // 0 and 11 lie one step outside the range, and text that is no number gets the same answer as
    // an empty field.
    for (const auto& [level, error] :
         std::vector<std::pair<std::string, std::string>>{{"", "soldier level cannot be empty"},
                                                          {"0", "soldier level must in range 1->10"},
                                                          {"11", "soldier level must in range 1->10"},
                                                          {"x", "soldier level cannot be empty"}}) {
        Enter("solderLevelTxt", level, "UpgradeSoldier");
        EXPECT_EQ(Error(), error) << level;
    }
    Enter("solderLevelTxt", "4", "UpgradeSoldier");
    EXPECT_EQ(Profile().AllyCastleLevel, 4);

    Enter("levelTxt", "2", "GotoLevel");
    EXPECT_EQ(Error(), "wave is empty");
    Screen().Find<TextField>("waveCountTxt").SetValue("99");
    Game().Tap("HackCanvas.GotoLevel");
    EXPECT_EQ(Error(), "wave is out of range");
}

TEST_F(DevToolsTest, NoGoldEmptiesAnyBalance)
{
    // More than 32 bits can hold, so a reset that went through a narrower number would show.
    OpenOnEditor({.waves = 5, .gold = 5'000'000'000});
    Game().Tap("HackCanvas.CheatResetGold");
    EXPECT_EQ(Profile().Gold(), 0u);
    Game().Tap("HackCanvas.CheatAddGold");
    EXPECT_EQ(Profile().Gold(), 100'000u);
}

TEST_F(DevToolsTest, TheHudSwitchesHideTheirPieces)
{
    OpenOnEditor();
    // The shop's switch is the eighth after "everything".
    Game().Tap("InGameHackUI.UpdateShowHideUI", 6);
    EXPECT_FALSE(Ui().MainBottomUiPanel->shopButGo.IsActive());
    Game().Tap("InGameHackUI.OnToggleAllUI");
    EXPECT_FALSE(Ui().MainBottomUiPanel->buyArmyButGo.IsActive());
    // Switching everything back on also brings back the shop, which its own switch had hidden.
    Game().Tap("InGameHackUI.OnToggleAllUI");
    EXPECT_TRUE(Ui().MainBottomUiPanel->buyArmyButGo.IsActive());
    EXPECT_TRUE(Ui().MainBottomUiPanel->shopButGo.IsActive());
}

} // namespace
} // namespace Pellmark

/*
 * Opens the game's screens at several sizes and in two languages, and fails where a text
 * overflows, is blank or shows a raw key. The first test starts a rich, advanced save and walks a
 * table of steps; each opens something from home, is looked at, and is then closed pop-up by
 * pop-up until home is clear. The second plays a new player's first waves by following the
 * tutorial, then opens the developer screen. Both go through Look, which does the checks and
 * gathers the names of the panels shown, so that a step can prove its screen really came up.
 */
#include "battle/pvp/Pvp2Panel.h"
#include "economy/daily/X2GoldPanel.h"
#include "economy/flychest/FlyChestPanel.h"
#include "economy/secretshop/SecretShopUIPanel.h"
#include "economy/shop/ShopUIPanel.h"
#include "economy/shop/UpdateAllRewardPanel.h"
#include "economy/specialoffer/SpecialOfferPanel.h"
#include "progression/offers/SellSoliderPanel.h"
#include "progression/offers/UpgradeSoldierUIPanel.h"
#include "progression/reveal/UnlockNewSoliderPanel.h"
#include "progression/summon/SummonSpecialPanel.h"
#include "progression/talents/Talent2Panel.h"
#include "progression/talents/TalentPanel.h"
#include "progression/trade/TradeSoldierController.h"
#include "progression/trade/TradeSoliderPanel.h"
#include "services/consent/ConsentUIPanel.h"
#include "services/rate/RatePanel.h"
#include "shell/core/GameController.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/settings/SettingUIPanel.h"
#include "shell/tutorial/TutorialController.h"
#include "shell/ui/UIMainManager.h"
#include "support/PlayTest.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

namespace Pellmark {
namespace {

/// A screen and a language to tour the game in.
struct Device {
    const char* name;
    Vantor::Engine::PixelSize size;
    float dpi;
    const char* language;
};

// Each size comes once per language. The name and language together must stay unique, as they name
// both the test and its folder of pictures.
constexpr std::array Devices{
    Device{"phone", {540, 960}, 240, "en"},   Device{"phone", {540, 960}, 240, "zh-TW"},
    Device{"tall", {450, 1050}, 240, "en"},   Device{"tall", {450, 1050}, 240, "zh-TW"},
    Device{"tablet", {768, 1024}, 132, "en"}, Device{"tablet", {768, 1024}, 132, "zh-TW"},
};

/// Whether it holds a text key such as "T_Next", which is what a missing text reads as.
bool HoldsKey(std::string_view text)
{
    // The cast is needed because isalnum is undefined for negative values, and the bytes of
    // Chinese text in UTF-8 are negative where char is signed.
    const auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    // A key must start a word and go on after the underscore. "T_Next" counts, but "GET_IT" does
    // not, as its T follows a letter, and neither does a "T_" at the end. The search resumes one
    // character on, so a false hit does not hide a real key behind it.
    for (std::size_t at = text.find("T_"); at != std::string_view::npos; at = text.find("T_", at + 1)) {
        if ((at == 0 || !isWordChar(text[at - 1])) && at + 2 < text.size() && isWordChar(text[at + 2]))
            return true;
    }
    return false;
}

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Device.
void PrintTo(const Device& device, std::ostream* out)
{
    *out << device.name << " " << device.language;
}

/// Every screen of the game, one game to a screen size and language. Each step opens something, and then whatever is
/// shown is looked at until the home screen is clear again: no text may overflow its box, read as a text key or be
/// blank. With PELLMARK_SHOTS naming a folder, each look also leaves a picture there.
class ScreenTour : public PlayTest, public testing::WithParamInterface<Device> {
protected:
    ScreenTour()
    {
        // The options are read when a game starts, so they are filled in here, before the test
        // body calls Start.
        options.size = GetParam().size;
        options.dpi = GetParam().dpi;
        options.language = Vantor::Platform::LanguageFromTag(GetParam().language);
    }

    /// A step of the tour: it opens the screens that it names, from the home screen, and leaves them open.
    struct Step {
        // Also becomes part of the picture's file name, so it must hold no character that a file
        // name cannot.
        const char* name;
        std::function<void()> open;
        /// Shown on the way.
        std::vector<std::string> panels;
        /// Puts away what no button closes.
        std::function<void()> close = {};
    };

    // Checks one snapshot of the interface, so texts, blanks and panels all belong to the same
    // moment. The checks are EXPECTs: one bad text does not keep the others, or the rest of the
    // tour, from being looked at.
    void Look(const std::string& what)
    {
        const UiReport ui = Game().Ui();
        const std::string where = what + " (" + GetParam().name + ", " + GetParam().language + ")";
        EXPECT_THAT(ui.overflow, testing::IsEmpty()) << where;
        EXPECT_THAT(ui.blank, testing::IsEmpty()) << where;
        for (const auto& [name, values] : ui.texts) {
            for (const std::string& value : values)
                EXPECT_FALSE(HoldsKey(value)) << name << " reads \"" << value << "\" in " << where;
        }
        // Added to what earlier looks found, because a step may pass through several screens
        // before its panels are checked.
        seen.insert(ui.panels.begin(), ui.panels.end());
        if (const char* folder = std::getenv("PELLMARK_SHOTS")) {
            const std::filesystem::path shots =
                std::filesystem::path(folder) / (std::string(GetParam().name) + "_" + GetParam().language);
            std::filesystem::create_directories(shots);
            // The running number keeps the pictures in the order of the tour and stops a second
            // look with the same name from overwriting the first, as in "1_greeting.png" and
            // "2_greeting.png".
            Game().Shot(shots / (std::to_string(++shotCount) + "_" + what + ".png"));
        }
    }

    /// Looks at each pop-up as it comes and closes it, until the home screen is clear.
    void LookUntilHome(const std::string& what)
    {
        // Forty rounds keep a pop-up that no known word closes from holding the tour forever. Each
        // round closes at most one, so that whatever lay beneath gets a look of its own.
        for (int round = 0; round < 40 && !IsHomeClear(); ++round) {
            Game().Wait(0.6);
            // The last one may have been on its way out; the home screen's own buttons are left alone.
            if (Game().CanTap(FightButton))
                continue;
            Look(what);
            DismissOne();
        }
        // Reached with home clear or with the rounds used up. In the second case the shared helper
        // makes the last attempt, and its DriveError becomes the failure of the step.
        DismissPopups();
    }

    /// For two looks, as one pop-up may follow another after a moment.
    bool IsHomeClear()
    {
        if (!Game().CanTap(FightButton))
            return false;
        Game().Wait(0.3);
        return Game().CanTap(FightButton);
    }

    void DismissOne()
    {
        // The order is a preference: ways to close or decline come before ways to claim or accept,
        // and the bare click comes last. "ClaimNormal" stands before "Claim" so that the plain
        // reward is chosen where another claim is on offer too.
        for (const char* word : {"Close", "OnClose", "NoThank", "Nothank", "Later", "Skip", "Cancel", "ClaimNormal",
                                 "Claim", "Continue", "Accept", ".Click"}) {
            for (const UiReport::Button& button : Game().Ui().buttons) {
                // The search begins at the dot, so the panel's own name cannot match:
                // "CardRewarPanel.ClaimNormalCard" is judged by "ClaimNormalCard". ".Click"
                // includes the dot and so wants a handler that begins with Click, which
                // "Setting.SettingClick" does not. A name without a dot matches nothing.
                if (button.name.find(word, button.name.find('.')) != std::string::npos) {
                    Game().Tap(button.name, button.index);
                    // One tap per call, as the list of buttons was taken before the tap and may no
                    // longer be true.
                    return;
                }
            }
        }
    }

    // The pause after the tap lets the screen finish moving before it is looked at. Steps with a
    // longer animation pass their own time, such as 8 seconds for the wheel.
    void TapAndSettle(std::string_view button, double seconds = 0.8)
    {
        Game().Until(button, 15);
        Game().Tap(button);
        Game().Wait(seconds);
    }

    // The tour empties this before each step, so a panel left over from an earlier step cannot
    // satisfy a later one.
    std::set<std::string> seen;
    int shotCount = 0;
};

TEST_P(ScreenTour, EveryScreenFitsAndSpeaksTheLanguage)
{
    // Far enough for every feature and rich enough for every price, with the second talents, a trade and a summon due.
    SetRemote("is_banner_ads_view", true);
    SetRemote("talent_remote_type", 1);
    SetRemote("is_trade_soldier_view", true);
    // Below the 30 waves of the save, so the trade is already open.
    SetRemote("tradesolider_open_waves", 20);
    SetPref("i_u_talent", 1);
    SetPref("talent_u_list", Json(std::vector{0, 1, 2, 3}).Dump());
    SetPref("count_win", 4);
    SetPref("count_lose", 4);
    SetProgress({.waves = 30,
                 .gold = 90000,
                 .gems = 900,
                 .army = {{SoldierType::Swordman, 20, 12}, {SoldierType::Archer, 8, 6}, {SoldierType::Lancer, 6, 4}}});
    Start();
    Game().Wait(1);
    // Clears what greets a returning player, since each step expects to begin at home.
    LookUntilHome("greeting");

    const std::vector<Step> steps{
        {"home", [] {}, {"MainUIPanel", "MainBottomUIPanel"}},
        // Before its offer runs out.
        {"free upgrade", [&] { TapAndSettle("MainRightUIPanel.OnUpgradeTroopClick"); }, {"FreeUpgradeTroopPanel"}},
        {"settings",
         [&] {
             // The button unfolds a small menu, which gets its own look; the full settings panel
             // is then shown directly.
             TapAndSettle("Setting.SettingClick");
             Look("settings");
             Ui().SettingUiPanel->Show();
         },
         {"SettingUIPanel"}},
        {"daily",
         [&] {
             // The menu may still be unfolded from an earlier step, so the settings button is
             // pressed only if the daily button is not there to tap.
             if (!Game().CanTap("Setting.DailyClick"))
                 TapAndSettle("Setting.SettingClick");
             TapAndSettle("Setting.DailyClick");
         },
         {"DailyRewardPanel"}},
        {"gold doubling", [] { Ui().x2GoldPanel->SetInfo(1200), Ui().x2GoldPanel->Show(); }, {"X2GoldPanel"}},
        {"shop", [&] { TapAndSettle("MainBottomUIPanel.OnShopClick"); }, {"ShopUIPanel"}},
        {"shop gems", [] { Ui().ShopPanelV1->Show(ShopPositionType::Gem); }, {"ShopUIPanel"}},
        {"gem troops", [] { Ui().ShopPanelV1->Show(ShopPositionType::GemTroop); }, {"ShopUIPanel"}},
        {"tabbed shop", [] { Ui().ShopPanelV2->Show(ShopPositionType::Start); }, {"ShopUIPanelV2"}},
        {"shop reward",
         [&] {
             TapAndSettle("MainBottomUIPanel.OnShopClick");
             TapAndSettle("IapPackageUIItem.BuyPackage", 2);
         },
         {"ShopRewardUIPanel"}},
        {"landlord reward",
         [] { Ui().LandlordRewardPanel->SetInfo("Landlord"), Ui().LandlordRewardPanel->Show(); },
         {"UpdateAllRewardPanel"}},
        {"advert",
         [&] {
             TapAndSettle("MainBottomUIPanel.OnShopClick");
             TapAndSettle("ShopUIPanel.WatchVideoForGold", 1);
         },
         {}},
        {"special offer",
         [&] {
             // Whether it is running on this day is left to chance.
             if (Game().CanTap("SpecialOffer.Click"))
                 TapAndSettle("SpecialOffer.Click");
             else
                 Ui().specialOfferPanel->ShowSpecialOpenFirst(), Ui().GetQueue();
         },
         {"SpecialOfferPanel"}},
        {"pvp list", [&] { TapAndSettle("PvpIcon.Click"); }, {"PvpUIPanel"}},
        {"duel", [] { Ui().pvp2Panel->Show(); }, {"Pvp2Panel"}},
        {"lucky wheel",
         [&] {
             TapAndSettle("LuckySpinHomeUI.OnClicked");
             // Looked at before the spin as well, because the step's own look comes only after it.
             Look("lucky wheel");
             TapAndSettle("LuckySpinUIPanel.OnSpinClick", 8);
         },
         {"LuckySpinUIPanel"}},
        {"recruit", [&] { TapAndSettle("MainBottomUIPanel.OnBuyArmyClick", 3); }, {"CardRewarPanel"}},
        {"talents", [] { Ui().talentPanel->Show(); }, {"TalentPanel"}},
        {"talents 2", [&] { TapAndSettle("Talent.Click"); }, {"Talent2Panel"}},
        {"talent roll",
         [&] {
             TapAndSettle("Talent.Click");
             TapAndSettle("Talent2Item.UpgradeClick", 4);
         },
         {"RerollPanel"}},
        {"new soldier",
         [] { Ui().unlockNewSoliderPanel->SetInfo(SoldierType::Dragon), Ui().unlockNewSoliderPanel->Show(); },
         {"UnlockNewSoliderPanel"}},
        {"trade",
         [] {
             // The panel's own check decides whether the trade comes up, so the count has to be
             // raised before that check runs.
             Controller().tradeSoldierController->TradeRewardSkipCount = 99;
             Ui().tradeSoliderPanel->CheckShowTradePanel();
             Ui().GetQueue();
         },
         {"TradeSoliderPanel"}},
        {"summon",
         [] { Ui().summonSpecialPanel->SetInfo(false), Ui().summonSpecialPanel->Show(); },
         {"SummonSpecialPanel"}},
        {"sell offer",
         [] { Ui().sellSoliderPanel->SetInfo(SoldierType::Swordman, 3), Ui().GetQueue(); },
         {"SellSoliderPanel"}},
        {"upgrade offer", [] { Ui().UpgradeSoldierPanel->SetInfo(0), Ui().GetQueue(); }, {"UpgradeSoldierUIPanel"}},
        {"rate", [] { Ui().ratePanel->SetInfo(), Ui().ratePanel->Show(); }, {"RatePanel"}},
        {"consent", [] { Ui().ConsentPanel->Show(); }, {"ConsentUIPanel"}},
        {"fly chest", [] { Ui().flyChestPanel->ShowFlyChest(); }, {}},
        {"loading", [] { Ui().ShowLoading(); }, {"LoadingPanel"}, [] { Ui().HideLoading(); }},
        {"battle",
         [&] {
             BeginBattle();
             // One card first, for a look at a battle under way; the rest of the army then brings
             // the win.
             Game().Tap(DeployCard);
             Game().Wait(2);
             Look("battle");
             DeployAll();
             AwaitResult();
             Look("won");
             LeaveResult();
         },
         {"InBattleBottomUIPanel", "GameOverUIPanel"}},
        {"battle chest", [&] { TapAndSettle("BattleChest.Click"); }, {"BattleChestPanel"}},
        {"secret shop", [&] { TapAndSettle("SecretShop2.ShowSecretBar"); }, {"SecretShopUIPanel"}},
        {"first secret shop",
         [] { Ui().secretShopUIPanel->SetInfoSecretShop1(), Ui().secretShopUIPanel->Show(); },
         {"SecretShopUIPanel"}},
        {"lost",
         [&] {
             // No card is played, so the enemy meets no army and the battle is lost.
             BeginBattle();
             AwaitResult();
             Look("lost");
             LeaveResult();
         },
         {"GameOverUIPanel"}},
        {"super boss",
         [&] {
             // Its cycle runs on the clock, and the tour has taken some of it.
             for (int minute = 0; minute < 30 && !Game().CanTap("SuperBossUI.FightSuperBoss"); ++minute) {
                 // Each round lets a minute pass in the background and clears the pop-ups that the
                 // return brings, for up to 30 rounds. If the button is still missing,
                 // TapAndSettle waits for it one last time.
                 Game().Background(60);
                 Game().Wait(1);
                 LookUntilHome("after a while");
             }
             TapAndSettle("SuperBossUI.FightSuperBoss", 3);
             Look("super boss");
             AwaitResult();
             Look("super boss result");
             LeaveResult();
         },
         {"InBattleBottomUIPanel", "GameOverUIPanel"}},
    };

    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        seen.clear();
        // A step that gets stuck is recorded as a failure and the tour goes on with the next one,
        // after the pop-ups have been put away so that it starts from home.
        try {
            step.open();
            Game().Wait(0.6);
            Look(step.name);
            // Runs before the way home, as no button there would put this screen away and the
            // rounds would be spent in vain.
            if (step.close)
                step.close();
            LookUntilHome(step.name);
        } catch (const DriveError& error) {
            ADD_FAILURE() << error.what();
            DismissPopups();
        }
        // Checked after the way home too, so a panel that first appears while others are being
        // closed still counts.
        for (const std::string& panel : step.panels)
            EXPECT_TRUE(seen.contains(panel)) << panel << " was not shown";
    }
}

TEST_P(ScreenTour, TheFirstWavesAndTheDeveloperScreenFitAndSpeakTheLanguage)
{
    // A new player on the maker's desktop, who does what the tutorial shows.
    options.platform = Vantor::Platform::PlatformKind::Editor;
    // No progress is set, so this starts as a new player with the tutorial ahead.
    Start();
    const TutorialController& tutorial = *Ui().tutorialController;
    // Polls every tenth of a second and returns as soon as a step shows, or false once the time is
    // up.
    const auto awaitStep = [&](double seconds) {
        for (double waited = 0; waited < seconds && !tutorial.IsShowingStep(); waited += 0.1)
            Game().Wait(0.1);
        return tutorial.IsShowingStep();
    };
    int steps = 0;
    // Each round does the one thing the moment calls for, and the order of the branches matters: a
    // tutorial step comes first, as it holds the screen until it is taken. The limit of 300 ends a
    // run that makes no headway.
    for (int round = 0; round < 300 && Profile().WaveCount < 3; ++round) {
        if (tutorial.IsShowingStep()) {
            Game().Wait(0.3);
            Look("tutorial step " + std::to_string(++steps));
            const UiReport ui = Game().Ui();
            // An ASSERT, since the next line takes the first button and there would be none.
            ASSERT_FALSE(ui.buttons.empty()) << "a tutorial step leaves nothing to press";
            Game().Tap(ui.buttons.front().name, ui.buttons.front().index);
            Game().Step(2);
        } else if (Game().CanTap("CardRewarPanel.ClaimNormalCard")) {
            Game().Tap("CardRewarPanel.ClaimNormalCard");
            Game().Wait(1);
        } else if (Controller().State != GameState::PreBattle || Game().IsShown("GameOverUIPanel")) {
            // Outside the tutorial the army goes in at once. During it, a step gets five seconds
            // to appear and is then taken in the next round; if none comes, the army is sent in so
            // that the battle can end.
            if (Controller().State == GameState::InBattle && (!tutorial.IsTutorial() || !awaitStep(5)))
                DeployAll();
            Game().Wait(0.5);
            if (Game().CanTap(NextButton))
                LeaveResult();
        } else if (Game().CanTap(FightButton)) {
            // The tutorial may be about to point at this button, so it gets three seconds first.
            // While it is still running without a step, nothing is pressed and the next round
            // looks again.
            if (!awaitStep(3) && !tutorial.IsTutorial())
                BeginBattle();
        } else if (Controller().IsLoadingMap() || !Game().IsShown("MainBottomUIPanel")) {
            Game().Wait(0.5);
        } else {
            // What is left is home covered by some pop-up, which is looked at and closed.
            Look("first waves");
            DismissOne();
            Game().Wait(0.3);
        }
    }
    // Guards against a run that wins its waves without the tutorial having shown its steps.
    EXPECT_GE(steps, 4);
    LookUntilHome("first waves");

    TapAndSettle("HackCanvasButton.OpenHackCanvas");
    Look("developer screen");
    EXPECT_TRUE(seen.contains("HackCanvas"));
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenTour, testing::ValuesIn(Devices), [](const auto& info) {
    std::string name = std::string(info.param.name) + "_" + info.param.language;
    // GoogleTest allows letters, digits and underscores in these names, so "phone_zh-TW" becomes
    // "phone_zhTW".
    std::erase(name, '-');
    return name;
});

} // namespace
} // namespace Pellmark

#include "battle/superboss/SuperBossData.h"
#include "battle/superboss/SuperBossProfile.h"
#include "economy/daily/DailyItem.h"
#include "economy/daily/DailyRewardPanel.h"
#include "economy/secretshop/SecretShopPanel.h"
#include "economy/secretshop/SecretShopProfiles.h"
#include "economy/specialoffer/SpecialOfferPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Inspector.h"
#include "engine/ui/Panel.h"
#include "shell/core/GameController.h"
#include "shell/core/GameManager.h"
#include "shell/data/RemoteValues.h"
#include "shell/home/MainLeftUIPanel.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/settings/SettingUIPanel.h"
#include "shell/tutorial/TutorialController.h"
#include "shell/ui/UIMainManager.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr auto ConsentButton = "ConsentUIPanel.OnAcceptClick";
constexpr auto DoublingButton = "X2GoldPanel.NoThanksClick";
/// Folded away once a battle begins.
constexpr auto SettingsButton = "Setting.SettingClick";

/// Queued pop-ups and the panels that the player opens: a pop-up never opens over one of them.
class PopupQueue : public PlayTest {
protected:
    /// The special offer, as a new period queues it.
    static void QueueOffer() { Ui().specialOfferPanel->ShowSpecialOpenFirst(); }

    /// A player in the EEA who has not answered yet, whose region check answers only when the test says so.
    void AwaitConsentAnswer()
    {
        options.isInEea = true;
        Game().Platform().region.answerSeconds.reset();
        Game().Platform().attribution.isConsentGranted = false;
        SetPref("consent_granted", 0);
        SetPref("in_eea", 1);
    }

    /// Wins a wave with the consent falling due on the result screen, goes home and answers it.
    void AnswerConsentFromTheResultScreen()
    {
        FightToWin();
        Game().Platform().region.Answer();
        Game().Wait(0.5);
        EXPECT_FALSE(Game().IsShown("ConsentUIPanel"));
        LeaveResult();
        Game().Until(ConsentButton, 2);
        Game().Tap(ConsentButton);
        Game().Wait(1);
    }

    bool HasTracked(std::string_view name)
    {
        const std::vector<std::string> names = TakeEventNames();
        return std::ranges::count(names, name) > 0;
    }

    /// A new day's reward greets the player at the start, and its first tile, of gold, offers a doubling.
    void GreetWithTheDailyReward(int waves = 15)
    {
        SetPref("f_t", 1);
        SetPref("d_d_r", 0);
        SetProgress({.waves = waves});
    }

    /// Claims the reward and waits until it has left the screen, with its doubling still on its way.
    void ClaimAndAwaitTheDoubling()
    {
        Game().Until("DailyRewardPanel", 2);
        Game().Tap("DailyItem.Claim");
        const Panel& reward = Ui().dailyRewardPanel->UiElement();
        Game().Wait((reward.HideSeconds() + DailyItem::DoubleOfferDelay) / 2);
        ASSERT_TRUE(reward.IsFullyHidden()) << "the reward is still leaving";
        ASSERT_FALSE(Game().IsShown("X2GoldPanel")) << "the doubling has come";
    }
};

TEST_F(PopupQueue, NothingAtHomeAnswersWhileTheDailyRewardsDoublingIsOnItsWay)
{
    struct Case {
        const char* name;
        bool hasSpecialOffer;
    };
    // A new day's special offer waits in the queue behind the reward; without it, the fly chest's first showing is due.
    for (const Case& c : {Case{"special offer", true}, Case{"fly chest", false}}) {
        SCOPED_TRACE(c.name);
        SetRemote("is_special_offer_view", c.hasSpecialOffer);
        GreetWithTheDailyReward();
        SetPref("i_f_c_u", 1);
        SetPref("fly_c_f_s", 0);
        Start();
        ASSERT_NO_FATAL_FAILURE(ClaimAndAwaitTheDoubling());
        TakeEventNames();

        // The PvP list, the wheel or Fight would open under the doubling.
        EXPECT_THAT(Game().Ui().buttons, IsEmpty());
        EXPECT_FALSE(Game().CanTap(FightButton));
        Game().Until(DoublingButton, 2);
        Game().Tap(DoublingButton);
        if (c.hasSpecialOffer)
            Game().Until("SpecialOfferPanel", 2);
        Game().Wait(2);
        EXPECT_EQ(Controller().State, GameState::PreBattle);
        const std::vector<std::string> events = TakeEventNames();
        EXPECT_THAT(events, Not(Contains("play_level")));
        EXPECT_EQ(std::ranges::count(events, "show_flying_chest"), c.hasSpecialOffer ? 0 : 1);
        Game().Quit();
    }
}

TEST_F(PopupQueue, AConsentAnsweredInABattleLeavesThePopUpsQueuedForHome)
{
    AwaitConsentAnswer();
    SetProgress({.waves = 3});
    Start();
    QueueOffer();
    BeginBattle();
    Game().Platform().region.Answer();
    Game().Until(ConsentButton, 2);
    Game().Tap(ConsentButton);
    Game().Wait(1);
    EXPECT_FALSE(Game().IsShown("SpecialOfferPanel"));
    EXPECT_EQ(Controller().State, GameState::InBattle);

    DeployAll();
    AwaitResult();
    LeaveResult();
    Game().Until("SpecialOfferPanel", 2);
}

TEST_F(PopupQueue, AConsentAnsweredLateWaitsForTheDailyRewardsDoubling)
{
    // The region check answers while the daily reward is open, or once it has gone and its doubling is on its way. The
    // special offer waits in the queue behind the reward.
    for (const bool answersInThePause : {false, true}) {
        SCOPED_TRACE(answersInThePause ? "answered in the pause" : "answered over the reward");
        AwaitConsentAnswer();
        GreetWithTheDailyReward();
        Start();
        Game().Until("DailyRewardPanel", 1);
        QueueOffer();
        if (!answersInThePause) {
            Game().Platform().region.Answer();
            Game().Wait(1);
            EXPECT_FALSE(Game().IsShown("ConsentUIPanel"));
        }

        ASSERT_NO_FATAL_FAILURE(ClaimAndAwaitTheDoubling());
        if (answersInThePause)
            Game().Platform().region.Answer();
        Game().Until(DoublingButton, 2);
        Game().Wait(0.5);
        EXPECT_FALSE(Game().IsShown("ConsentUIPanel"));
        Game().Tap(DoublingButton);
        Game().Until(ConsentButton, 2);
        EXPECT_FALSE(Game().IsShown("SpecialOfferPanel"));
        Game().Tap(ConsentButton);
        Game().Until("SpecialOfferPanel", 2);
        Game().Quit();
    }
}

TEST_F(PopupQueue, AConsentQueuedOnTheResultScreenLetsTheTutorialFollowIt)
{
    AwaitConsentAnswer();
    SetProgress({.waves = 0, .skipsTutorial = false});
    SetPref(PlayerPrefParameter::FINISHED_TUT_WAVE_INDEX, 0);
    Start();
    AnswerConsentFromTheResultScreen();

    // The first wave's tutorial shows the army card.
    Game().WaitFor([] { return Ui().tutorialController->IsShowingStep(); }, 3, "the tutorial's step");
    Game().Wait(0.5);
    const UiReport ui = Game().Ui();
    ASSERT_EQ(ui.buttons.size(), 1u);
    EXPECT_EQ(ui.buttons.front().name, "MainBottomUIPanel.OnBuyArmyClick");
}

TEST_F(PopupQueue, AConsentQueuedOnTheResultScreenLetsTheFlyChestsFirstShowingFollowIt)
{
    // Today's reward is claimed first, so that nothing else is queued after the battle that unlocks the chest.
    AwaitConsentAnswer();
    SetRemote("is_special_offer_view", false);
    SetRemote("is_2x_daily_reward", false);
    SetPref("f_t", 1);
    SetProgress({.waves = 15});
    Start();
    Game().Until("DailyRewardPanel", 2);
    Game().Tap("DailyItem.Claim");
    DismissPopups();
    TakeEventNames();

    AnswerConsentFromTheResultScreen();
    EXPECT_TRUE(HasTracked("show_flying_chest"));
}

TEST_F(PopupQueue, APopUpAskedForWhileTheShopHidesWaitsForTheShopOpenedAgain)
{
    // Before the daily reward's first save, so that it greets nobody at the start.
    StartAt({.waves = 4});
    Game().Tap("MainBottomUIPanel.OnShopClick");
    Game().Until("ShopUIPanel", 1);
    Game().Tap("Setting.SettingClick");
    Game().Wait(0.5);
    Game().Tap("Setting.DailyClick");
    Game().Wait(0.5);
    EXPECT_FALSE(Game().IsShown("DailyRewardPanel"));

    Game().Tap("ShopUIPanel.CloseUIElement");
    Game().Wait(0.1);
    Game().Tap("MainUIPanel.GotoShopCoin");
    Game().Until("ShopUIPanel", 1);
    Game().Wait(0.5);
    EXPECT_FALSE(Game().IsShown("DailyRewardPanel"));

    Game().Tap("ShopUIPanel.CloseUIElement");
    Game().Until("DailyItem.Claim", 2);
}

TEST_F(PopupQueue, APanelThatGoesWithoutItsAnimationLetsTheQueueOn)
{
    StartAt({.waves = 4});
    Ui().SettingUiPanel->Show();
    Game().Until("SettingUIPanel", 1);
    QueueOffer();
    Ui().GetQueue();
    Game().Wait(0.5);
    EXPECT_FALSE(Game().IsShown("SpecialOfferPanel"));

    Ui().SettingUiPanel->UiElement().HideInstantly();
    Game().Until("SpecialOfferPanel", 1);
}

TEST_F(PopupQueue, APopUpAskedForFromInsideTheShopWaitsUntilTheShopHasClosed)
{
    SetRemote("secret_shop_type", 1);
    StartAt({.waves = 20});
    ASSERT_TRUE(Profile().secretShopProfile->StartSecretShop());
    Ui().MainLeftPanel->secretShopPanel.CheckTimeSecretShop();
    const SoldierType offered = Profile().secretShopProfile->soliderSecretShop.soldierType;
    const int before = Profile().GetSoldier(offered).Count;
    Game().Tap("MainBottomUIPanel.OnShopClick");
    Game().Until("ShopUIPanel", 1);
    QueueOffer();

    // The first secret shop's troop, taken for a video from its row in the shop, asks the queue for what is next.
    Game().Tap("ShopSecretTroop.Click");
    Game().Wait(8);
    EXPECT_EQ(Profile().GetSoldier(offered).Count, before + 1);
    EXPECT_TRUE(Game().CanTap("ShopUIPanel.CloseUIElement"));
    EXPECT_FALSE(Game().IsShown("SpecialOfferPanel"));

    Game().Tap("ShopUIPanel.CloseUIElement");
    Game().Until("SpecialOfferPanel", 2);
    EXPECT_FALSE(Game().IsShown("ShopUIPanel"));
}

TEST_F(PopupQueue, ConsentThatFallsDueOverThePlayersPanelComesFirstOnceItHasClosed)
{
    // The shop asks the queue as it closes; the settings panel leaves that to the queue.
    for (const auto& [opener, panel] : {std::pair{"MainBottomUIPanel.OnShopClick", "ShopUIPanel"},
                                        std::pair{"Setting.SettingClick", "SettingUIPanel"}}) {
        SCOPED_TRACE(panel);
        options.isInEea = true;
        Game().Platform().region.answerSeconds = 3;
        Game().Platform().attribution.isConsentGranted = false;
        SetPref("consent_granted", 0);
        SetPref("in_eea", 1);
        // Short of the daily reward, which would greet the second start.
        SetProgress({.waves = 3});
        Start();
        Game().Tap(opener);
        Game().Until(panel, 1);
        QueueOffer();

        Game().Wait(4);
        EXPECT_TRUE(Game().CanTap(std::string(panel) + ".CloseUIElement"));
        EXPECT_FALSE(Game().IsShown("ConsentUIPanel"));

        Game().Tap(std::string(panel) + ".CloseUIElement");
        Game().Until("ConsentUIPanel", 2);
        EXPECT_FALSE(Game().IsShown("SpecialOfferPanel"));
        Game().Tap("ConsentUIPanel.OnAcceptClick");
        Game().Until("SpecialOfferPanel", 2);
        EXPECT_FALSE(Game().IsShown("ConsentUIPanel"));
        Game().Quit();
    }
}

/// A button that starts a battle, and the PvP panel that holds it, with the variant that has that panel.
struct WayIntoABattle {
    std::string_view button;
    std::string_view panel;
    PvpType pvpType = PvpType::Pvp1;
};

void PrintTo(const WayIntoABattle& way, std::ostream* out)
{
    *out << way.button;
}

/// Each way into a battle holds back by itself, behind the shield that keeps the taps from it.
class WaysIntoABattle : public PopupQueue, public testing::WithParamInterface<WayIntoABattle> {
protected:
    /// As a tap that got past the shield would.
    void PressPastTheShield(std::string_view name)
    {
        Button* button = Inspector::FindButton(name);
        ASSERT_NE(button, nullptr) << name;
        button->clicked();
        Game().Step();
    }
};

TEST_P(WaysIntoABattle, NoneAnswersWhileTheDailyRewardsDoublingIsOnItsWay)
{
    const WayIntoABattle& way = GetParam();
    SetRemote("pvp_type", static_cast<int>(way.pvpType));
    // Nothing is queued behind the reward.
    SetRemote("is_special_offer_view", false);
    // Past the waves that open PvP and bring the super boss, who comes while the reward is open.
    GreetWithTheDailyReward(30);
    Start();
    Game().Background(Manager().superBossConfig->comingTime + 1);
    Game().Wait(0.5);
    ASSERT_EQ(Profile().superBossProfile->State, SuperBossState::Leaving);
    ASSERT_NO_FATAL_FAILURE(ClaimAndAwaitTheDoubling());
    TakeEventNames();
    if (!way.panel.empty()) {
        ASSERT_NO_FATAL_FAILURE(PressPastTheShield("PvpIcon.Click"));
    }
    ASSERT_NO_FATAL_FAILURE(PressPastTheShield(way.button));

    Game().Until(DoublingButton, 2);
    Game().Tap(DoublingButton);
    Game().Wait(1);
    EXPECT_EQ(Controller().State, GameState::PreBattle);
    EXPECT_THAT(TakeEventNames(), Each(Not(AnyOf(StartsWith("play_"), StartsWith("Fight_Pvp")))));
    if (!way.panel.empty()) {
        EXPECT_TRUE(Game().IsShown(way.panel)) << "the fight's panel has stayed";
        Game().Tap(std::string(way.panel) + ".OnClose");
        Game().Wait(1);
    }
    EXPECT_TRUE(Game().CanTap(SettingsButton)) << "the home screen has not folded for a battle";

    // Once the doubling has gone, the same way leads into a battle.
    if (!way.panel.empty()) {
        Game().Tap("PvpIcon.Click");
        Game().Until(way.panel, 2);
    }
    Game().Tap(way.button);
    Game().WaitFor([] { return Controller().State == GameState::InBattle; }, 10, "the battle");
}

INSTANTIATE_TEST_SUITE_P(
    PopupQueue, WaysIntoABattle,
    testing::Values(WayIntoABattle{.button = "MainBottomUIPanel.OnFightClick"},
                    WayIntoABattle{.button = "SuperBossUI.FightSuperBoss"},
                    WayIntoABattle{
                        .button = "PlayerItemInfo.FightBattle", .panel = "PvpUIPanel", .pvpType = PvpType::Pvp1},
                    WayIntoABattle{.button = "Pvp2Panel.FightClick", .panel = "Pvp2Panel", .pvpType = PvpType::Pvp2}));

} // namespace
} // namespace Pellmark

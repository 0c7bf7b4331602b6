#include "economy/daily/DailyItem.h"
#include "economy/daily/DailyRewardPanel.h"
#include "economy/secretshop/SecretShopPanel.h"
#include "economy/secretshop/SecretShopProfiles.h"
#include "economy/specialoffer/SpecialOfferPanel.h"
#include "engine/ui/Panel.h"
#include "shell/core/GameController.h"
#include "shell/home/MainLeftUIPanel.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/settings/SettingUIPanel.h"
#include "shell/tutorial/TutorialController.h"
#include "shell/ui/UIMainManager.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr auto ConsentButton = "ConsentUIPanel.OnAcceptClick";
constexpr auto DoublingButton = "X2GoldPanel.NoThanksClick";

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
    // The region check answers while the daily reward is open, with a new day's special offer queued behind it.
    AwaitConsentAnswer();
    Game().Platform().region.answerSeconds = 2;
    SetPref("f_t", 1);
    SetProgress({.waves = 15});
    Start();
    Game().Until("DailyRewardPanel", 1);
    Game().Wait(3);
    EXPECT_FALSE(Game().IsShown("ConsentUIPanel"));

    Game().Tap("DailyItem.Claim");
    Game().Until(DoublingButton, 2);
    Game().Wait(0.5);
    EXPECT_FALSE(Game().IsShown("ConsentUIPanel"));
    Game().Tap(DoublingButton);
    Game().Until(ConsentButton, 2);
    EXPECT_FALSE(Game().IsShown("SpecialOfferPanel"));
    Game().Tap(ConsentButton);
    Game().Until("SpecialOfferPanel", 2);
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

} // namespace
} // namespace Pellmark

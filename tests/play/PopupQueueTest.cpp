#include "economy/secretshop/SecretShopPanel.h"
#include "economy/secretshop/SecretShopProfiles.h"
#include "economy/specialoffer/SpecialOfferPanel.h"
#include "shell/home/MainLeftUIPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

/// Queued pop-ups and the panels that the player opens: a pop-up never opens over one of them.
class PopupQueue : public PlayTest {
protected:
    /// The special offer, as a new period queues it.
    static void QueueOffer() { Ui().specialOfferPanel->ShowSpecialOpenFirst(); }
};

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

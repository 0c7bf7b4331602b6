/*
 * Plays the whole game through its buttons to check that bought cards, reveals and the offer of
 * extra soldiers grant what they show, once, even across a crash. Tests start from a chosen
 * progress, note the profile's counts, tap, and compare. Cards are reached by buying, while
 * RevealGiants and OfferGiants open their panels directly, without a chest or a battle before
 * them. Grants and pop-ups take game time, so the helpers wait after a tap, and a count read too
 * early would still be the old one.
 */
#include "framework/utils/NumberConverter.h"
#include "progression/recruit/CardUIItem.h"
#include "progression/reveal/RewardSoliderPanel.h"
#include "progression/reveal/UnlockNewSoliderPanel.h"
#include "progression/reveal/UpgradeTroopSummonPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

using Platform::AdvertOutcome;
using testing::Contains;
using testing::IsSupersetOf;

constexpr std::string_view Buy = "MainBottomUIPanel.OnBuyArmyClick";
constexpr std::string_view TakeNormal = "CardRewarPanel.ClaimNormalCard";
constexpr std::string_view TakeVideo = "CardRewarPanel.WatchVideoRewardCard";
constexpr std::string_view Collect = "RewardSoliderPanel.CloseUIElement";
constexpr std::string_view Single = "UpgradeTroopSummonPanel.Nothank";
constexpr std::string_view Double = "UpgradeTroopSummonPanel.WatchVideo";

class ArmyCardsTest : public PlayTest {
protected:
    /// Long enough for a video and for a pop-up to close.
    void TapAndWait(std::string_view button, double seconds = 1)
    {
        Game().Until(button, 10);
        Game().Tap(button);
        Game().Wait(seconds);
    }

    void Watch(std::string_view button, AdvertOutcome outcome = AdvertOutcome::Watch)
    {
        // Set on each call, so a skip chosen for one video does not carry over to the next.
        Game().SetAdvertOutcome(outcome);
        TapAndWait(button, 7);
    }

    void Crash()
    {
        // Nothing is closed or claimed first, so what the profile holds afterwards was either
        // stored before the kill or paid at the new start.
        Game().Kill();
        Start();
    }

    static int Army() { return Profile().CalculateTotalSoldier(); }
    static int Giants() { return Profile().GetSoldier(SoldierType::Giant).Count; }

    // A card tells its kind only by its localized name, so the kind is found by comparing names.
    // An unknown name throws, because a returned 0 would look like a kind without soldiers.
    static int CountNamed(const std::string& name)
    {
        for (const SoldierType kind : SoldierKinds) {
            if (Localize(SoliderUpgradeInfo::Of(kind).Name) == name)
                return Profile().GetSoldier(kind).Count;
        }
        throw DriveError("no kind is called " + name);
    }

    static void RevealGiants(int count)
    {
        // This only opens the panel: the soldiers are not in the profile until it is closed, or
        // until the next start after a crash.
        Ui().rewardSoliderPanel->SetInfo({SoldierType::Giant, count}, SoliderUpgradeInfo::Of(SoldierType::Giant), 1.4f,
                                         ChestType::Normal, false);
    }

    static void OfferGiants(int count, bool fromDailyReward = false)
    {
        Ui().upgradeTroopSummonPanel->SetInfo(SoliderUpgradeInfo::Of(SoldierType::Giant), count, false,
                                              fromDailyReward);
    }
};

TEST_F(ArmyCardsTest, GoldBuysOneCardAtTheShownPriceAndOnlyOnce)
{
    StartAt({.waves = 2, .gold = 5000});
    const std::uint64_t price = Profile().CurrentArmyPrice;
    const int army = Army();

    TapAndWait(Buy);
    // The price is taken when the card is dealt, but the soldier is added only when the card is
    // claimed, so the army is still unchanged here.
    EXPECT_EQ(Profile().Gold(), 5000 - price);
    EXPECT_FALSE(Game().CanTap(TakeVideo)) << "two kinds are too few for a choice";
    EXPECT_EQ(Army(), army);

    Game().Tap(TakeNormal);
    // Checked before any wait: the button must be dead right after the first tap, or a quick
    // second tap could claim again.
    EXPECT_FALSE(Game().CanTap(TakeNormal));
    Game().Wait(1);
    EXPECT_EQ(Army(), army + 1);
    EXPECT_GT(Profile().CurrentArmyPrice, price);
    EXPECT_EQ(Game().Text("MainBottomUIPanel.buyArmyGoldTxt"), NumberConverter::ToStringN0(Profile().CurrentArmyPrice));

    Restart();
    EXPECT_EQ(Army(), army + 1);
}

TEST_F(ArmyCardsTest, AWatchedVideoGivesTheOtherCardInstead)
{
    StartAt({.waves = 4, .gold = 100'000});
    bool sawPair = false;
    // The cards dealt vary, so this buys until both show the same kind, at most twelve times.
    for (int purchase = 0; purchase < 12 && !sawPair; ++purchase) {
        TapAndWait(Buy);
        const std::string name = Game().Text("CardRewarPanel.armyNameVideoTxt");
        sawPair = name == Game().Text("CardRewarPanel.armyNameNormalTxt");
        EXPECT_EQ(std::ranges::count(Game().Texts("CardRewarPanel.videoCountTxt"), "X2"), sawPair ? 1 : 0);
        // Counted after the purchase and before the video, so the difference is what the video
        // alone granted.
        const int army = Army();
        const int ofKind = CountNamed(name);

        Watch(TakeVideo);
        EXPECT_EQ(Army(), army + (sawPair ? 2 : 1));
        // The whole growth must be of the video card's kind, which shows that the normal card was
        // not granted as well.
        EXPECT_EQ(CountNamed(name) - ofKind, Army() - army);
    }
    // Without a pair in any round, the case of two soldiers would have gone untested.
    EXPECT_TRUE(sawPair);
    EXPECT_THAT(TakeEventNames(),
                IsSupersetOf({"show_buy_card_reward_offer", "reward_show_buy_card_select", "ads_completed"}));
}

TEST_F(ArmyCardsTest, ASkippedVideoLeavesThePaidCardWhichSurvivesACrash)
{
    StartAt({.waves = 4, .gold = 5000});
    const int army = Army();
    TapAndWait(Buy);
    const std::uint64_t gold = Profile().Gold();

    Watch(TakeVideo, AdvertOutcome::Skip);
    EXPECT_TRUE(Game().CanTap(TakeNormal));
    EXPECT_EQ(Army(), army);

    // The card is paid for but still unclaimed at the crash. The next start grants its one soldier
    // and neither charges nor refunds any gold.
    Crash();
    EXPECT_EQ(Army(), army + 1);
    EXPECT_EQ(Profile().Gold(), gold);
    EXPECT_EQ(Profile().BuyArmyCount, 1);
}

TEST_F(ArmyCardsTest, TheHomeVideoCardIsNoPurchaseAndComesOnce)
{
    StartAt({.waves = 2});
    const int army = Army();
    // No gold is set here, so the same button leads to a card through a video and leaves
    // BuyArmyCount at 0.
    Watch(Buy);
    TapAndWait(TakeNormal);
    EXPECT_EQ(Army(), army + 1);
    EXPECT_EQ(Profile().BuyArmyCount, 0);

    Watch(Buy);
    EXPECT_FALSE(Game().IsShown("CardRewarPanel"));
}

TEST_F(ArmyCardsTest, ACardShowsItsCountOnceOpenedAndGrantsOnce)
{
    StartAt({});
    CardUIItem& card = Spawn<CardUIItem>(Ui());
    card.SetInfo(SoldierType::Giant, 3, 1, true);
    EXPECT_THAT(Game().Texts("CardUIItem.countTxt"), testing::IsEmpty());

    card.OpenCard();
    Game().Wait(0.6);
    EXPECT_EQ(Game().Text("CardUIItem.countTxt"), "x3");
    EXPECT_FALSE(card.Find("cardBackGo").IsActive());

    card.SpawnSolider();
    // The second call must add nothing: three giants, not six.
    card.SpawnSolider();
    EXPECT_EQ(Giants(), 3);
}

TEST_F(ArmyCardsTest, ARevealGrantsItsSoldiersOrPassesThemToTheOffer)
{
    StartAt({});
    // An offer follows only some reveals, so several are played, and the checks after the loop
    // demand that both outcomes occurred.
    constexpr int Reveals = 8;
    int offers = 0;
    for (int reveal = 1; reveal <= Reveals; ++reveal) {
        RevealGiants(2);
        TapAndWait(Collect);
        if (Game().IsShown("UpgradeTroopSummonPanel")) {
            ++offers;
            // While the offer is open the soldiers are still owed. If the third reveal leads to an
            // offer, the count stays at 4 until the offer is declined and then becomes 6.
            EXPECT_EQ(Giants(), 2 * (reveal - 1));
            TapAndWait(Single);
        }
        EXPECT_EQ(Giants(), 2 * reveal);
    }
    EXPECT_GT(offers, 0);
    EXPECT_LT(offers, Reveals);

    Restart();
    EXPECT_TRUE(Profile().GetSoldier(SoldierType::Giant).IsUnlocked);
    EXPECT_EQ(Giants(), 2 * Reveals);
}

TEST_F(ArmyCardsTest, RevealedGemsAreGrantedWithoutAnOffer)
{
    StartAt({.gems = 5});
    Ui().rewardSoliderPanel->SetInfoGemReward(40);
    TapAndWait(Collect);
    EXPECT_FALSE(Game().IsShown("UpgradeTroopSummonPanel"));
    Restart();
    EXPECT_EQ(Profile().Gem(), 45);
}

TEST_F(ArmyCardsTest, TheOfferGrantsWhatItShows)
{
    StartAt({});
    OfferGiants(3, true);
    // A skipped video grants nothing and leaves the offer open, so the same button can be tapped
    // again below.
    Watch(Double, AdvertOutcome::Skip);
    EXPECT_EQ(Giants(), 0);
    EXPECT_EQ(Game().Text("UpgradeTroopSummonPanel.normalCountTxt"), "X3");
    EXPECT_EQ(Game().Text("UpgradeTroopSummonPanel.videoCountTxt"), "X4");

    Watch(Double);
    // The video adds one soldier to the three on offer; it does not double them.
    EXPECT_EQ(Giants(), 4);
    EXPECT_THAT(TakeEventNames(),
                IsSupersetOf({"reward_show_upgrade_troop", "reward_show_x2_daily_reward", "ads_completed"}));
}

TEST_F(ArmyCardsTest, WhatAnOpenRevealOrOfferOwesSurvivesACrash)
{
    StartAt({});
    RevealGiants(2);
    Crash();
    OfferGiants(3);
    Crash();
    Ui().rewardSoliderPanel->SetInfoGemReward(40);
    Crash();
    // Two from the reveal and three from the offer: an offer cut off by a crash pays its normal
    // count, not the larger one for the video.
    EXPECT_EQ(Giants(), 5);
    EXPECT_EQ(Profile().Gem(), 40);
}

TEST_F(ArmyCardsTest, WhatAVideoGotSurvivesACrashRightAfterIt)
{
    StartAt({.waves = 4, .gold = 5000});
    TapAndWait(Buy);
    const std::string name = Game().Text("CardRewarPanel.armyNameVideoTxt");
    // Read before the crash, because the panel with both names is gone afterwards.
    const bool isPair = name == Game().Text("CardRewarPanel.armyNameNormalTxt");
    const int army = Army();
    const int ofKind = CountNamed(name);
    Watch(TakeVideo);
    Crash();
    EXPECT_EQ(Army(), army + (isPair ? 2 : 1));
    EXPECT_EQ(CountNamed(name) - ofKind, Army() - army);

    OfferGiants(3);
    Watch(Double);
    Crash();
    // The video's four replace the three that were owed: 3 would mean a lost video, 7 that both
    // were paid.
    EXPECT_EQ(Giants(), 4);
}

TEST_F(ArmyCardsTest, AWonWaveAnnouncesItsNewKind)
{
    StartAt({.waves = 1});
    FightToWin();
    LeaveResult();
    Game().Until("UnlockNewSoliderPanel", 5);
    // The panel cannot be tapped away the moment it appears; only after the wait below can
    // DismissPopups close it.
    EXPECT_FALSE(Game().CanTap("UnlockNewSoliderPanel.Click"));
    Game().Wait(3);
    EXPECT_THAT(Game().Texts("CardItem.soliderName"), Contains("Archer"));
    EXPECT_THAT(DismissPopups(), Contains("UnlockNewSoliderPanel"));
    EXPECT_THAT(Game().Texts("HomeSoldierBarPanel.countTxt"), testing::ElementsAre("12", "1"));
}

TEST_F(ArmyCardsTest, TheLastKindIsAnnouncedAsItselfAndEmptyPlacesStayCovered)
{
    StartAt({});
    UnlockNewSoliderPanel& panel = *Ui().unlockNewSoliderPanel;
    auto& list = panel.Find<ScrollUnlockSolider>("scrollUnlockSolider");
    const CardItem& lastCell = *list.FindAll<CardItem>("CardItem").back();

    list.UpdateSelection(12);
    Game().Wait(3);
    EXPECT_TRUE(lastCell.Find("noSoliderCard").IsActive());

    for (const SoldierType kind : SoldierKinds)
        Profile().ForceUnlockSoldier(kind);
    // Puts the list back to the start, so that Show itself has to bring it to the last kind at
    // position 12.
    list.UpdateSelection(0);
    panel.Show();
    Game().Wait(3);
    EXPECT_EQ(list.Root<SnapList>().ScrollPosition(), 12);
    EXPECT_FALSE(lastCell.Find("noSoliderCard").IsActive());
    EXPECT_EQ(lastCell.Find<Text>("soliderName").Value(), "Walker");
}

} // namespace
} // namespace Pellmark

/*
 * Draws the cards of one army purchase, shows them, and gives the player one of the two. SetInfo
 * draws and records the normal card as owed; claiming it grants that debt, while a finished video
 * swaps it for the video card. A video kind of None means that there is no second card, and the
 * title, the video bar, the effects and the skip check all follow from that.
 */
#include "progression/recruit/CardRewarPanel.h"

#include "progression/recruit/DataRandomizeProfile.h"
#include "services/tracking/TrackingManager.h"
#include "shell/audio/SoundController.h"
#include "shell/core/GameController.h"
#include "shell/core/GameManager.h"
#include "shell/data/SpriteCollection.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/tutorial/TutorialController.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

constexpr std::size_t KindsForVideoCard = 3;

} // namespace

CardRewarPanel::CardRewarPanel(Entity& entity) : BaseUI(entity)
{
    OnClick("ClaimNormalCard", this, &CardRewarPanel::ClaimNormalCard);
    OnClick("WatchVideoRewardCard", this, &CardRewarPanel::WatchVideoRewardCard);
}

void CardRewarPanel::SetInfo(bool isBuyVideo)
{
    // Settles a card still owed from an earlier purchase before the new draw takes its place.
    paidCard.Grant();
    GetBuyCard(isBuyVideo);
    // Must follow the draw, which is what sets the kind owed here. From now on the card is the
    // player's even if no button is pressed.
    paidCard.Owe({.troops = {{normalSoliderCard, 1}}});

    title.SetKey(HasVideoCard() ? "T_Card_Choose" : "T_Card_Recruited");
    normalCard.SetKind(normalSoliderCard);
    videoCardBar.SetActive(HasVideoCard());
    if (HasVideoCard()) {
        TrackingManager::TrackEvent(TrackingEvent::SHOW_BUY_CARD_REWARD_OFFER);
        videoCard.SetKind(videoSoliderCard);
        ShowCardCount(videoCountTxt, soliderVideoLevel);
        // The same kind on both cards means that the video card holds two soldiers instead of one.
        openCardFx.SetActive(videoSoliderCard == normalSoliderCard);
    }
    Show();
}

void CardRewarPanel::GetBuyCard(bool isBuyVideo)
{
    // Only a purchase with gold counts. The count goes up before the price text is refreshed and
    // before the draw, because GetRandomCard chooses its case by it.
    if (!isBuyVideo)
        Profile().AddBuyArmyCount(1);
    Ui().MainBottomUiPanel->SetBuyArmyPriceText();

    DataRandomizeProfile& draws = *Profile().RandomProfile;
    // With one or two kinds only the normal card is drawn, and `video` keeps its default of None.
    const CardDraw draw = draws.SoliderUnlockList().size() >= KindsForVideoCard
                              ? draws.GetRandomCard()
                              : CardDraw{.normal = draws.GetRandomNormalCard()};
    normalSoliderCard = draw.normal;
    videoSoliderCard = draw.video;
    soliderVideoLevel = draw.videoCount;
}

void CardRewarPanel::SetVideoColorBut(VideoColorButton type)
{
    if (type == VideoColorButton::Yellow)
        watchVideoGo.SetSprite(Manager().spriteCollection->YellowVideoButton);
    else if (type == VideoColorButton::Blue)
        watchVideoGo.SetSprite(Manager().spriteCollection->blueVideoButton);
}

void CardRewarPanel::ClaimNormalCard()
{
    // Taking the normal card passes up a video only if one was on offer.
    if (HasVideoCard())
        Controller().CheckSkipRewardAds();
    paidCard.Grant();
    Ui().tutorialController->StartTutorialStep(TutorialStartTrigger::BuyArmyFinish);
    Hide();
}

void CardRewarPanel::WatchVideoRewardCard()
{
    PlayClick();
    PlayRewardedVideo({.place = RewardAdsPlace::BuyCardPanel,
                       .onReward = {this, &CardRewarPanel::OnRewardComplete},
                       .shownEvent = TrackedEvent(TrackingEvent::REWARD_SHOW_BUY_CARD_SELECT, {{"value", 1}})});
}

void CardRewarPanel::OnRewardComplete()
{
    // Fails when the normal card is no longer owed, so one purchase never gives both cards.
    if (!paidCard.GrantInstead({.troops = {{videoSoliderCard, soliderVideoLevel}}}))
        return;
    // The video card is an army card claimed too, and a tutorial waiting for one must not wait on.
    Ui().tutorialController->StartTutorialStep(TutorialStartTrigger::BuyArmyFinish);
    Hide();
}

void CardRewarPanel::OnInAnimationStart()
{
    DealCards(dealtCards);
    if (HasVideoCard())
        videoButEffect.ShowButtonEffect(Remote().isVideoButEffect);
}

void CardRewarPanel::OnInAnimationFinish()
{
    Sound().PlayOneShot(SoundType::ReceiveCard);
    confetti.Play();
}

void CardRewarPanel::OnOutAnimationFinish()
{
    Ui().MainBottomUiPanel->SetBtnArmyStatus();
    videoButEffect.ShowButtonEffect(false);
}

} // namespace Pellmark

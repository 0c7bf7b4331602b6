#pragma once

#include "progression/recruit/SoldierCard.h"
#include "services/ads/RewardedVideo.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PendingRewards.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ButtonEffect.h"
#include "shell/ui/ConfettiBurst.h"

namespace Pellmark {

/// What an army purchase has drawn: a card to take, and once there are kinds enough, another to have for a video.
class CardRewarPanel : public BaseUI, public IMoudleRewardAds {
public:
    static constexpr std::string_view Layout = "cards/CardRewarPanel";

    explicit CardRewarPanel(Entity& entity);

    /// Draws and shows the cards, once they have been paid for with gold or with a video.
    void SetInfo(bool isBuyVideo);
    void SetVideoColorBut(VideoColorButton type);

private:
    void GetBuyCard(bool isBuyVideo);
    bool HasVideoCard() const { return videoSoliderCard != SoldierType::None; }

    void ClaimNormalCard();
    void WatchVideoRewardCard();
    void OnRewardComplete() override;

    void OnInAnimationStart() override;
    void OnInAnimationFinish() override;
    void OnOutAnimationFinish() override;

    SoldierCard& normalCard =
        Mount<SoldierCard>("normalCard", Find<Text>("armyNameNormalTxt"), Find<Text>("normalArmyDesTxt"));
    SoldierCard& videoCard =
        Mount<SoldierCard>("videoCard", Find<Text>("armyNameVideoTxt"), Find<Text>("videoArmyDesTxt"));
    Text& title = Find<Text>("title");
    Text& videoCountTxt = Find<Text>("videoCountTxt");
    Widget& videoCardBar = Find("videoCardBar");
    Widget& openCardFx = Find("openCardFx");
    std::vector<Widget*> dealtCards = FindAll("dealt");
    Image& watchVideoGo = Find<Image>("watchVideoGo");
    ButtonEffect videoButEffect{watchVideoGo};
    ConfettiBurst& confetti = Mount<ConfettiBurst>("confetti");

    SoldierType normalSoliderCard = SoldierType::None;
    SoldierType videoSoliderCard = SoldierType::None;
    /// The number of soldiers on the video card. The normal card always has one.
    int soliderVideoLevel = 1;
    /// The normal card, until one of the two is taken.
    PendingReward paidCard;
};

} // namespace Pellmark

/*
 * Leads the player through up to two videos, each paying one soldier. The stage guards the
 * payouts: CheckX2 pays only in First and OnRewardComplete only in Second, and each moves the
 * stage on, so a repeated callback pays nothing. SetInfo starts again at First and queues the
 * panel, and the end of the hide lets the queue move on.
 */
#include "progression/summon/SummonSpecialPanel.h"

#include "services/ads/AdManager.h"
#include "services/ads/RewardedVideo.h"
#include "shell/audio/SoundController.h"
#include "shell/core/GameManager.h"
#include "shell/data/SpriteCollection.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

SummonSpecialPanel::SummonSpecialPanel(Entity& entity) : BaseUI(entity)
{
    OnClick("OnClickSummon", this, &SummonSpecialPanel::OnClickSummon);
    OnClick("OnClickClaim", this, &SummonSpecialPanel::OnClickClaim);
    OnClick("OnClickWatchVideoX2Reward", this, &SummonSpecialPanel::OnClickWatchVideoX2Reward);
    OnClick("Close", this, &SummonSpecialPanel::Close);
}

void SummonSpecialPanel::SetInfo(bool isBuyVideo)
{
    soldierSpecial = SoldierType::Dragon;
    isX2 = isBuyVideo;
    stage = Stage::First;
    soldierImg.SetSprite(
        Manager().spriteCollection->GetSoldierSprite(soldierSpecial, Profile().LevelOf(soldierSpecial)));
    btnClaim.SetActive(true);
    btnX2.SetActive(false);
    txtDescription.SetKey("T_Summon_One");
    Ui().AddQueuePopup(*this);
}

void SummonSpecialPanel::OnClickSummon()
{
    PlayClick();
    // The grant hangs on the reward callback, so the click by itself gives nothing.
    PlayRewardedVideo({.place = RewardAdsPlace::SpecialSummon, .onReward = {this, &SummonSpecialPanel::CheckX2}});
}

void SummonSpecialPanel::CheckX2()
{
    if (stage != Stage::First)
        return;
    // The first soldier is granted before the second is offered, so closing the panel at that
    // point does not lose it.
    Profile().GrantSoldier(soldierSpecial, 1);
    // The second round needs both the permission from SetInfo and a video that is already loaded;
    // otherwise the panel closes after one soldier.
    if (isX2 && AdManager::Instance->IsRewardedVideoLoaded()) {
        stage = Stage::Second;
        btnSummon.SetActive(false);
        btnClaim.SetActive(false);
        btnX2.SetActive(true);
        txtDescription.SetKey("T_Summon_Two");
    } else {
        stage = Stage::Done;
        Hide();
    }
}

void SummonSpecialPanel::OnClickWatchVideoX2Reward()
{
    PlayClick();
    PlayRewardedVideo({.place = RewardAdsPlace::SpecialSummonX2,
                       .onReward = {this, &SummonSpecialPanel::OnRewardComplete},
                       .shownEvent = TrackedEvent(TrackingEvent::REWARD_SHOW_SUMMON_SPECIAL, {{"value", 1}})});
}

void SummonSpecialPanel::OnRewardComplete()
{
    if (stage != Stage::Second)
        return;
    stage = Stage::Done;
    Profile().GrantSoldier(soldierSpecial, 1);
    Hide();
}

void SummonSpecialPanel::Close()
{
    PlayClick();
    // With the stage at Done, a reward callback that arrives during the hide fails both stage
    // checks.
    stage = Stage::Done;
    Hide();
}

void SummonSpecialPanel::OnInAnimationFinish()
{
    Sound().PlayOneShot(SoundType::ReceiveCard);
}

void SummonSpecialPanel::OnOutAnimationFinish()
{
    Ui().GetQueue();
}

} // namespace Pellmark

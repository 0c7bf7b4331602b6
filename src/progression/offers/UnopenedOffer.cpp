/*
 * Gives its offers their shared opening, closing and video request. The two animation hooks are a
 * pair: what the first puts away, the second must bring back.
 */
#include "progression/offers/UnopenedOffer.h"

#include "battle/hud/LuckyBar.h"
#include "shell/audio/SoundController.h"
#include "shell/data/RemoteValues.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

UnopenedOffer::UnopenedOffer(Entity& entity) : BaseUI(entity)
{
    OnClick("Close", this, &UnopenedOffer::Close);
}

void UnopenedOffer::PlayOfferVideo(std::string_view shownEvent, Callback<> onReward)
{
    PlayRewardedVideo(
        {.onReward = std::move(onReward), .shownEvent = TrackedEvent(shownEvent), .inEditor = InEditor::RewardOnly});
    PlayClick();
}

void UnopenedOffer::Close()
{
    PlayClick();
    Hide();
}

void UnopenedOffer::OnInAnimationStart()
{
    Ui().MainBottomUiPanel->luckyBar.SetActive(false);
    videoButEffect.ShowButtonEffect(Remote().isVideoButEffect);
}

void UnopenedOffer::OnOutAnimationFinish()
{
    // Restored only once the panel has finished leaving, and before the queue is asked for the
    // next pop-up, which may put the bar away again.
    Ui().MainBottomUiPanel->luckyBar.SetActive(true);
    videoButEffect.ShowButtonEffect(false);
    Ui().GetQueue();
}

} // namespace Pellmark

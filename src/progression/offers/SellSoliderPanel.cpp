/*
 * Offers half the current wave's gold for a video. SetInfo fixes the amount and queues the panel,
 * a click asks for the video, and its reward callback pays out. The amount stays in `gold` from
 * the first step to the last.
 */
#include "progression/offers/SellSoliderPanel.h"

#include "engine/core/Random.h"
#include "framework/utils/Saturating.h"
#include "services/tracking/TrackingManager.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

SellSoliderPanel::SellSoliderPanel(Entity& entity) : UnopenedOffer(entity)
{
    OnClick("SellSoliderClick", this, &SellSoliderPanel::SellSoliderClick);
}

bool SellSoliderPanel::CheckShowSellSoliderPanel()
{
    if (!Remote().IsSellSoliderView || Profile().WaveCount < Config().WaveShowSellSoliderPopup ||
        Random::Rules().Range(0, 2) != 0)
        return false;
    // The profile's search for a kind to sell always answers with no slot.
    return false;
}

void SellSoliderPanel::SetInfo(SoldierType type, int level)
{
    // Kept in a field because the reward pays this same figure later, so the player gets what the
    // label promised.
    gold = SaturatingCast<int>(Manager().GetCurrentWaveTotalGold() / 2);
    sellPriceTxt.SetText("+" + std::to_string(gold));
    // Level 2 lights stars 0 and 1 and puts out the rest.
    for (std::size_t i = 0; i < starList.size(); ++i)
        starList[i]->SetActive(static_cast<int>(i) < level);
    soldierIcon.SetKind(type, level);
    // The level already shows in this panel's own star row.
    soldierIcon.ShowStars(false);
    Ui().AddQueuePopup(*this);
    TrackingManager::TrackEvent(TrackingEvent::SHOW_SELL_SOLIDER_OFFER);
}

void SellSoliderPanel::SellSoliderClick()
{
    PlayOfferVideo(TrackingEvent::REWARD_SHOW_SELL_SOLIDER, {this, &SellSoliderPanel::OnRewardCompleted});
}

void SellSoliderPanel::OnRewardCompleted()
{
    // A reward that arrives once the panel has gone pays nothing.
    if (!IsVisible())
        return;
    Profile().AddGold(gold);
    TrackingManager::TrackEvent(TrackingEvent::Event_Ads_Completed,
                                {{TrackingParameter::Ads_Place, RewardAdsPlace::SellSolider}});
    Hide();
}

} // namespace Pellmark

/*
 * Shows a found trade offer as a queued pop-up and makes the trade after its rewarded video.
 * CheckShowTradePanel passes the offer to SetInfo, which fills and queues the panel; a click plays
 * the video, and its reward starts a routine that trades on the next frame and hides the panel.
 * The isOffered flag ties these steps together: SetInfo raises it, and the trade or the end of the
 * closing animation clears it.
 */
#include "progression/trade/TradeSoliderPanel.h"

#include "battle/hud/LuckyBar.h"
#include "engine/core/Log.h"
#include "progression/trade/TradeSoldierController.h"
#include "services/ads/RewardedVideo.h"
#include "services/tracking/TrackingManager.h"
#include "shell/audio/SoundController.h"
#include "shell/data/RemoteValues.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/ui/UIMainManager.h"

#include <fmt/core.h>

namespace Pellmark {

namespace {

/// Trade variant 1 shows counts; the other shows the gain in power.
constexpr int CountedVariant = 1;

} // namespace

TradeSoliderPanel::TradeSoliderPanel(Entity& entity) : BaseUI(entity)
{
    OnClick("TradeClick", this, &TradeSoliderPanel::TradeClick);
    OnClick("Close", this, &TradeSoliderPanel::Close);
}

bool TradeSoliderPanel::CheckShowTradePanel()
{
    const TradeOffer offer = Trade().CheckShowTradeSoliderPanel();
    if (offer.found)
        SetInfo(offer.input, offer.output);
    Log::Info("Trade Result: {0} : {1} ==> {2}", offer.found, NameOf(offer.input.type), NameOf(offer.output.type));
    return offer.found;
}

void TradeSoliderPanel::SetInfo(const TradeSoldierUnitData& input, const TradeSoldierUnitData& output)
{
    // Both sides are kept because the trade is made from them later, after the video.
    inSoldier = input;
    outSoldier = output;
    isOffered = true;
    soliderInputImg.SetKind(input.type);
    soliderOutputImg.SetKind(output.type);

    const bool isCounted = Remote().TradeSolideType == CountedVariant;
    inputCountGo.SetActive(isCounted);
    outputCountGo.SetActive(isCounted);
    const int gain = output.rate - input.rate;
    powerGo.SetActive(!isCounted && gain > 0);
    if (isCounted) {
        inputCount.SetText(std::to_string(input.count));
        outputCount.SetText(std::to_string(output.count));
    } else {
        // A whole percentage of the given side's rate: 30 against 40 gives 10 * 100 / 30, shown as
        // +33%. A rate of 0 gives +0% and avoids a division by zero.
        powerTxt.SetText(fmt::format("+{0}%", input.rate == 0 ? 0 : gain * 100 / input.rate));
    }
    TrackingManager::TrackEvent(TrackingEvent::SHOW_UPGRADE_TRADE_SOLIDER_OFFER);
    Ui().AddQueuePopup(*this);
}

void TradeSoliderPanel::TradeClick()
{
    PlayClick();
    PlayRewardedVideo({.place = RewardAdsPlace::TradeSoldier,
                       .onReward = {this, &TradeSoliderPanel::OnRewardCompleted},
                       .shownEvent = TrackedEvent(TrackingEvent::REWARD_TRADE_SOLIDER_MAP)});
}

void TradeSoliderPanel::OnRewardCompleted()
{
    StartRoutine(CoTrade());
}

Routine TradeSoliderPanel::CoTrade()
{
    co_await NextFrame();
    // Reads and clears the flag in one step, so a second reward, or one that arrives after the
    // panel has closed, trades nothing.
    if (!std::exchange(isOffered, false))
        co_return;
    Trade().TradeSoldier(inSoldier, outSoldier);
    Hide();
}

void TradeSoliderPanel::Close()
{
    PlayClick();
    Hide();
}

void TradeSoliderPanel::OnInAnimationStart()
{
    Ui().MainBottomUiPanel->luckyBar.SetActive(false);
    videoButEffect.ShowButtonEffect(Remote().isVideoButEffect);
}

void TradeSoliderPanel::OnOutAnimationFinish()
{
    isOffered = false;
    videoButEffect.ShowButtonEffect(false);
    Ui().MainBottomUiPanel->luckyBar.SetActive(true);
    Ui().GetQueue();
}

} // namespace Pellmark

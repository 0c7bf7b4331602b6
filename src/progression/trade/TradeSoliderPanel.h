#pragma once

#include "progression/recruit/SoldierPortrait.h"
#include "progression/trade/TradeSoliderData.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ButtonEffect.h"

namespace Pellmark {

/// The trade offer after a battle: soldiers of one kind for soldiers of another, for a video.
class TradeSoliderPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "trade/TradeSoliderPanel";

    explicit TradeSoliderPanel(Entity& entity);

    /// Asks the trade module, and queues the offer that it finds. Tells whether there was one.
    bool CheckShowTradePanel();

private:
    void SetInfo(const TradeSoldierUnitData& input, const TradeSoldierUnitData& output);
    void TradeClick();
    void OnRewardCompleted();
    Routine CoTrade();
    void Close();

    void OnInAnimationStart() override;
    void OnOutAnimationFinish() override;

    SoldierPortrait& soliderInputImg = Mount<SoldierPortrait>("soliderInputImg");
    Text& inputCount = Find<Text>("inputCount");
    Widget& inputCountGo = Find("inputCountGo");
    SoldierPortrait& soliderOutputImg = Mount<SoldierPortrait>("soliderOutputImg");
    Text& outputCount = Find<Text>("outputCount");
    Widget& outputCountGo = Find("outputCountGo");
    Widget& powerGo = Find("powerGo");
    Text& powerTxt = Find<Text>("powerTxt");
    Image& watchVideoGo = Find<Image>("watchVideoGo");
    ButtonEffect videoButEffect{watchVideoGo};

    TradeSoldierUnitData inSoldier;
    TradeSoldierUnitData outSoldier;
    /// The shown trade has not been made yet.
    bool isOffered = false;
};

} // namespace Pellmark

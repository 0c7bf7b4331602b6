#pragma once

#include "progression/offers/UnopenedOffer.h"
#include "progression/recruit/SoldierPortrait.h"

namespace Pellmark {

/// An offer of gold for a video, shown with one of the army's kinds. Its check never finds a kind, so nothing opens it.
class SellSoliderPanel : public UnopenedOffer {
public:
    static constexpr std::string_view Layout = "offers/SellSoliderPanel";

    explicit SellSoliderPanel(Entity& entity);

    /// Always false in the end: no kind is ever up for sale.
    bool CheckShowSellSoliderPanel();
    /// Half the current wave's gold, for that kind at that level. Queues the offer.
    void SetInfo(SoldierType type, int level);

private:
    void SellSoliderClick();
    void OnRewardCompleted();

    Text& sellPriceTxt = Find<Text>("sellPriceTxt");
    SoldierPortrait& soldierIcon = Mount<SoldierPortrait>("soldierIcon");
    std::vector<Image*> starList = FindAll<Image>("star");

    int gold = 0;
};

} // namespace Pellmark

#pragma once

#include "progression/offers/UnopenedOffer.h"
#include "progression/recruit/SoldierPortrait.h"

namespace Pellmark {

/// An offer to see a kind one level up for a video. It grants nothing, and nothing calls its check or its set-up.
class UpgradeSoldierUIPanel : public UnopenedOffer {
public:
    static constexpr std::string_view Layout = "offers/UpgradeSoldierUIPanel";

    explicit UpgradeSoldierUIPanel(Entity& entity);

    void CheckShowUpgradePanel();
    /// The kind at that place of the unlock order, now and one level up. Queues the offer.
    void SetInfo(int slotIndex);

private:
    void OnUpgradeClicked();
    void OnRewardCompleted();

    SoldierPortrait& soldierIcon1 = Mount<SoldierPortrait>("soldierIcon1");
    SoldierPortrait& soldierIcon2 = Mount<SoldierPortrait>("soldierIcon2");
    Widget& starGo2 = Find("starGo2");
    std::vector<Image*> starList2 = FindAll<Image>("star2");

    int slotIndex = 0;
};

} // namespace Pellmark

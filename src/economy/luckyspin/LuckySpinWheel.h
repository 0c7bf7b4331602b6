/*
 * Declares the view of a single prize and the wheel that spawns such views on its disc and refills
 * them.
 */
#pragma once

#include "economy/luckyspin/LuckySpinData.h"
#include "engine/ui/Ui.h"

namespace Pellmark {

/// The prize on one sector of the wheel.
class LuckySpinRewardItemUI : public View {
public:
    static constexpr std::string_view Layout = "rewards/LuckySpinRewardItemUI";

    using View::View;

    void SetInfo(const LuckySpinItemInfo& itemInfo);

private:
    Widget& goldBar = Find("goldBar");
    Image& goldIcon = Find<Image>("goldIcon");
    Text& goldCountTxt = Find<Text>("goldCountTxt");
    Widget& soldierBar = Find("soldierBar");
    Image& soldierIcon = Find<Image>("soldierIcon");
    Text& soldierCountTxt = Find<Text>("soldierCountTxt");
};

/// The disc with its prizes.
class LuckySpinWheel : public View {
public:
    using View::View;

    void SetInfo(const std::vector<LuckySpinItemInfo>& itemList);

    // Public because the pop-up turns it directly and listens for its stop.
    PrizeWheel& disc = Root<PrizeWheel>();

private:
    // In the order of the prize list, and kept between calls so that SetInfo can refill them.
    std::vector<LuckySpinRewardItemUI*> slots;
};

} // namespace Pellmark

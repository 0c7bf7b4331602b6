#pragma once

#include "economy/battlechest/BattleChestRewardInfo.h"

namespace Pellmark {

/// One tier of the battle chest: what it takes, between its two rewards.
class BattleChestItem : public View {
public:
    static constexpr std::string_view Layout = "battlechest/BattleChestItem";

    BattleChestItem(Entity& entity, int index);

    void SetInfo();

    /// The normal reward, then the premium one.
    const std::array<BattleChestRewardInfo*, 2>& Cells() const { return cells; }

private:
    void ShowWins(bool isReached);

    const int index;
    const std::array<BattleChestRewardInfo*, 2> cells;

    Widget& levelBar = Find("levelBar");
    Widget& winTargetBar = Find("winTargetBar");
    Widget& finishImg = Find("finishImg");
    Text& levelTxt = Find<Text>("levelTxt");
    Text& txtWin = Find<Text>("txtWin");
    Text& txtWinTarget = Find<Text>("txtWinTarget");
    Widget& reachedRoad = Find("reachedRoad");
    Widget& levelBadge = Find("levelBadge");
};

} // namespace Pellmark

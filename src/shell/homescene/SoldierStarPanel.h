#pragma once

#include "shell/homescene/StartItem.h"

namespace Pellmark {

/// A row of five stars over a soldier: yellow up to level 5, then red. It can also blink the star he would gain next.
class SoldierStarPanel : public View {
public:
    static constexpr std::string_view Layout = "homescene/SoldierStarPanel";

    using View::View;

    /// Shows the row over that point of the world.
    void GetAnchoredPositionFromWorldPosition(Vec3 worldPostion, int level, bool isLevelup);
    void SetStar(int level);
    void SetStarLevelUp(int level);
    /// Stops the blinking and hides the row.
    void KillTween();

private:
    void TurnStarsOff();
    /// Returns the last star lit, if any.
    StartItem* LightStars(int level);

    Widget& starBarGo = Find("starBarGo");
    Widget& levelUpGo = Find("levelUpGo");
    std::vector<StartItem*> starItemList = MountAll<StartItem>("star");
};

} // namespace Pellmark

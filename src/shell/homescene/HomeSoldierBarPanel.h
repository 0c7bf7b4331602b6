#pragma once

#include "progression/recruit/LevelStars.h"
#include "shell/data/SoldierType.h"

namespace Pellmark {

/// The tag under a soldier or the castle at home: the number of troops, and the stars of the level.
class HomeSoldierBarPanel : public View {
public:
    static constexpr std::string_view Layout = "homescene/HomeSoldierBarPanel";

    using View::View;

    void SetInfo(SoldierType soldierType, int level, int count, bool isCountShown);
    /// Swells for a moment, to draw the eye to a change.
    void Bounce();

private:
    Widget& body = Find("body");
    Image& countBg = Find<Image>("countBg");
    Text& countTxt = Find<Text>("countTxt");
    LevelStars& stars = Mount<LevelStars>("stars");
};

} // namespace Pellmark

#pragma once

#include "progression/recruit/LevelStars.h"
#include "shell/data/SoldierType.h"

namespace Pellmark {

/// A kind's picture on its colour, with the stars of its level (common/SoldierPortrait). None is the castle.
class SoldierPortrait : public View {
public:
    static constexpr std::string_view Layout = "common/SoldierPortrait";

    using View::View;

    /// At its level in the player's army.
    void SetKind(SoldierType type);
    void SetKind(SoldierType type, int level);
    void ShowStars(bool areShown) { stars.SetActive(areShown); }

private:
    Image& face = Find<Image>("face");
    Image& soldierIcon = Find<Image>("soldierIcon");
    LevelStars& stars = Mount<LevelStars>("stars");
};

} // namespace Pellmark

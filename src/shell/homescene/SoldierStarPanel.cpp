/*
 * Places the star row over a point of the world and lights it for a level, or lights it for the
 * next level and blinks the star to be gained.
 */
#include "shell/homescene/SoldierStarPanel.h"

#include "engine/render/Camera.h"
#include "shell/camera/CameraController.h"
#include "shell/data/SoldierType.h"

namespace Pellmark {

namespace {

constexpr int LastYellowLevel = 5;

} // namespace

void SoldierStarPanel::GetAnchoredPositionFromWorldPosition(Vec3 worldPostion, int level, bool isLevelup)
{
    const Vec2 viewport = CameraController::Instance->MainCamera.WorldToViewport(worldPostion);
    // The viewport point (0.5, 0.435) maps to position zero. On a canvas 1000 wide, a viewport x
    // of 0.7 gives 200.
    starBarGo.SetPosition((viewport - Vec2(0.5f, 0.435f)) * World::Use<Canvas>().Size());
    starBarGo.SetActive(true);
    if (isLevelup) {
        SetStarLevelUp(level);
    } else {
        // LightStars leaves the stars beyond its count as they are, so an earlier, longer row has
        // to be cleared first.
        TurnStarsOff();
        SetStar(level);
    }
}

void SoldierStarPanel::SetStar(int level)
{
    levelUpGo.SetActive(false);
    LightStars(level);
}

void SoldierStarPanel::SetStarLevelUp(int level)
{
    TurnStarsOff();
    if (level >= MaxUpgradeLevel)
        return;
    levelUpGo.SetActive(true);
    // At level 4 the fifth yellow star blinks; at level 5 the row starts again with a single red
    // star, which blinks.
    if (StartItem* next = LightStars(level + 1))
        next->DoFade();
}

void SoldierStarPanel::KillTween()
{
    for (StartItem* star : starItemList)
        star->StopFadeAnim();
    starBarGo.SetActive(false);
    levelUpGo.SetActive(false);
}

void SoldierStarPanel::TurnStarsOff()
{
    for (StartItem* star : starItemList) {
        star->SetStartOff();
        star->StopFadeAnim();
    }
}

StartItem* SoldierStarPanel::LightStars(int level)
{
    const bool areRed = level > LastYellowLevel;
    // Level 7 lights two red stars, and the other three are not touched.
    int toLight = areRed ? level - LastYellowLevel : level;
    StartItem* last = nullptr;
    for (StartItem* star : starItemList) {
        if (toLight-- <= 0)
            break;
        if (areRed)
            star->SetStarRed();
        else
            star->SetStartYellow();
        last = star;
    }
    return last;
}

} // namespace Pellmark

/*
 * Switches the scenery and the soldiers on and off together, and turns a soldier type into the
 * point on the screen where its bar belongs.
 */
#include "shell/homescene/HomeController.h"

#include "engine/render/Camera.h"
#include "shell/camera/CameraController.h"
#include "shell/homescene/HomeCastle.h"
#include "shell/homescene/HomeSoldier.h"

namespace Pellmark {

HomeController::HomeController(Entity& entity, Entity& environment, HomeCastle& castle, Entity& soldierGroup,
                               const Soldiers& soldiers)
    : Singleton(entity), homeCastle(castle), soldierDict(soldiers), environmentGo(environment), soldiersGo(soldierGroup)
{
}

void HomeController::ShowHomeEnvironments()
{
    environmentGo.SetActive(true);
    soldiersGo.SetActive(true);
}

void HomeController::HideHomeEnvironment()
{
    environmentGo.SetActive(false);
    soldiersGo.SetActive(false);
}

Vec2 HomeController::GetInfoBarUIPosition(SoldierType type) const
{
    const Camera& camera = CameraController::Instance->MainCamera;
    // None has no soldier and so falls through to the castle. A kind without an entry gets (0, 0),
    // the lower left corner, instead of an error.
    if (const HomeSoldier* soldier = soldierDict[type])
        return camera.WorldToViewport(soldier->InfoBarPos());
    if (type == SoldierType::None)
        return camera.WorldToViewport(homeCastle.infoBar.Position());
    return Vec2(0);
}

} // namespace Pellmark

/*
 * Ties a bar on a screen layer to an entity in the world. The bar is spawned hidden, shown and
 * hidden with this component, moved to the entity's place on the screen at each late update, and
 * destroyed at the end.
 */
#include "shell/homescene/HomeSoldierInfoBar.h"

#include "engine/render/Camera.h"
#include "shell/camera/CameraController.h"
#include "shell/homescene/HomeSoldierBarPanel.h"

namespace Pellmark {

HomeSoldierInfoBar::HomeSoldierInfoBar(Entity& entity, UiParent layer)
    : Component(entity), bar(&Spawn<HomeSoldierBarPanel>(layer))
{
    bar->SetActive(false);
}

void HomeSoldierInfoBar::SetInfo(int level, int count, bool isCountShown)
{
    // Every kind has the same badge.
    if (bar)
        bar->SetInfo(SoldierKinds.front(), level, count, isCountShown);
}

void HomeSoldierInfoBar::OnStart()
{
    GetEntity().SetForward(-CameraController::Instance->MainCamera.GetEntity().Forward());
}

void HomeSoldierInfoBar::OnEnable()
{
    if (bar)
        bar->SetActive(true);
}

void HomeSoldierInfoBar::OnDisable()
{
    if (bar)
        bar->SetActive(false);
}

void HomeSoldierInfoBar::OnDestroy()
{
    // The bar lives under the layer, not under this entity, so it has to be destroyed explicitly.
    if (bar)
        bar->GetEntity().Destroy();
}

void HomeSoldierInfoBar::OnLateUpdate(float)
{
    if (bar)
        bar->Root().SetAnchor(CameraController::Instance->MainCamera.WorldToViewport(GetEntity().Position()));
}

} // namespace Pellmark

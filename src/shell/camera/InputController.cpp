#include "shell/camera/InputController.h"

#include "engine/ui/Canvas.h"
#include "shell/core/GameController.h"

namespace Pellmark {

void InputController::OnEnable()
{
    World::Use<Canvas>().fingerDown.Add(this, &InputController::OnFingerDown);
}

void InputController::OnDisable()
{
    World::Use<Canvas>().fingerDown.Remove(this);
}

void InputController::OnFingerDown(Vec2 point)
{
    const Canvas& canvas = World::Use<Canvas>();
    const Camera* const camera = Camera::Main();
    if (camera && !canvas.IsPointerOverUi() && Controller().State == GameState::PreBattle)
        lastTouch = camera->RayThroughViewport(point / canvas.Size());
}

} // namespace Pellmark

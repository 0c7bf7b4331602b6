#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Color.h"
#include "framework/events/GameEvent.h"
#include "framework/singleton/Singleton.h"
#include "shell/core/Prelude.h"

namespace Vantor::Engine {
class Camera;
class CameraBrain;
class TimelinePlayer;
} // namespace Vantor::Engine

namespace Pellmark {

struct BattleWinEvent;

/// The view has gone back to the home camera.
struct GoHomeEvent : GameEvent {};

/// Owns the main camera and the two lights: switches between home and battle, runs the camera to a castle when a
/// battle ends, and shakes it.
class CameraController : public Singleton<CameraController> {
public:
    CameraController(Entity& entity, const CameraView& homeView, Color homeSky);

    void SetCamera(VirtualCamera& camera);
    /// Cuts to the home view, whatever is playing.
    void SetHomeCamera();
    /// Takes the main camera off the virtual ones and holds it at that view.
    void SetCamera(const CameraView& view, bool isHome);
    void SetSky(Color sky);

    void ShakeCamera();
    void SetActiveLight(const Entity& light);

    Camera& MainCamera;
    VirtualCamera& homeVirtualCamera;
    /// The sun as seen from the player's side, and as seen from the field looking back.
    Entity& Light1;
    Entity& Light2;
    bool isHomeView = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { SetHomeCamera(); }

    void OnBattleWin(const BattleWinEvent& win);
    static Routine CoShake(Handle<VirtualCamera> camera);

    CameraBrain& cameraBrain;
    TimelinePlayer& director;
    Handle<VirtualCamera> curCam;
    Color homeSky;
};

} // namespace Pellmark

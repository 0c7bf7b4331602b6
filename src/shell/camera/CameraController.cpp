#include "shell/camera/CameraController.h"

#include "battle/controller/BattleEvents.h"
#include "battle/map/MapController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/TimelinePlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace Pellmark {

namespace {

constexpr float RunBlendTime = 0.5f;

constexpr float ShakeDuration = 1;
constexpr CameraNoise Shaking{.amplitudeGain = 2, .frequencyGain = 3};
constexpr CameraNoise Idle{};

Entity& AddLight(Entity& parent, std::string name, const Lighting& lighting)
{
    Entity& entity = parent.CreateChild(std::move(name));
    entity.Add<Light>(lighting);
    return entity;
}

/// The usual sun from the far end of the field, so that a look back at the player's castle is not into its shade.
Lighting LightingFromBehind()
{
    Lighting lighting;
    lighting.towardsKey.z *= -1;
    return lighting;
}

} // namespace

CameraController::CameraController(Entity& entity, const CameraView& homeView, Color homeSky)
    : Singleton(entity), MainCamera(entity.CreateChild("MainCamera").Add<Camera>()),
      homeVirtualCamera(entity.CreateChild("HomeCamera").Add<VirtualCamera>(homeView)),
      Light1(AddLight(entity, "Light1", {})), Light2(AddLight(entity, "Light2", LightingFromBehind())),
      cameraBrain(MainCamera.GetEntity().Add<CameraBrain>(MainCamera)), director(entity.Add<TimelinePlayer>()),
      homeSky(homeSky)
{
}

void CameraController::OnEnable()
{
    EventManager::Instance().AddListener(this, &CameraController::OnBattleWin);
}

void CameraController::OnDisable()
{
    EventManager::Instance().RemoveListener(this, &CameraController::OnBattleWin);
}

void CameraController::SetCamera(VirtualCamera& camera)
{
    if (curCam == &camera)
        return;
    if (curCam)
        curCam->SetEnabled(false);
    camera.SetEnabled(true);
    curCam = &camera;
    isHomeView = &camera == &homeVirtualCamera;
}

void CameraController::SetCamera(const CameraView& view, bool isHome)
{
    if (curCam)
        curCam->SetEnabled(false);
    curCam = nullptr;
    MainCamera.GetEntity().SetPosition(view.position);
    MainCamera.GetEntity().SetRotation(view.rotation);
    MainCamera.fov = view.fov;
    isHomeView = isHome;
}

void CameraController::SetHomeCamera()
{
    EventManager::Instance().Raise(GoHomeEvent{});
    director.SetTimeline({});
    cameraBrain.defaultBlend = CameraBlend::Cut();
    SetActiveLight(Light1);
    SetSky(homeSky);
    SetCamera(homeVirtualCamera);
    cameraBrain.Refresh();
}

void CameraController::SetSky(Color sky)
{
    MainCamera.clearColor = sky;
}

void CameraController::SetActiveLight(const Entity& light)
{
    Light1.SetActive(&light == &Light1);
    Light2.SetActive(&light == &Light2);
}

void CameraController::OnBattleWin(const BattleWinEvent& win)
{
    // The run goes to the castle that has lost its defenders. Each timeline is named for the side that storms it.
    MapController& map = Map();
    const bool areAlliesGone = win.battleWinType == BattleWinType::Ally;
    cameraBrain.defaultBlend = CameraBlend::EaseInOut(RunBlendTime);
    director.SetTimeline(areAlliesGone ? map.data.enemyCastleCamTimeline : map.data.allyCastleCamTimeline);
    director.Bind("MapCamera", map.MapVirtualCamera);
    director.Bind("EndBattleCamera", areAlliesGone ? map.allyCastleVCam : map.enemyCastleVCam);
    SetActiveLight(areAlliesGone ? Light2 : Light1);
    director.Play();
}

void CameraController::ShakeCamera()
{
    if (VirtualCamera* camera = cameraBrain.ActiveCamera())
        StartRoutine(CoShake(camera));
}

Routine CameraController::CoShake(Handle<VirtualCamera> camera)
{
    camera->noise = Shaking;
    co_await Seconds(ShakeDuration);
    if (camera)
        camera->noise = Idle;
}

} // namespace Pellmark

#pragma once

#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Entity.h"

#include <string_view>

namespace Pellmark::Sheets {

using namespace Vantor::Engine;

/// The direction towards a camera that stands `yaw` degrees round from +Z and `pitch` degrees above the ground.
Vec3 SeenFrom(float yaw, float pitch);

/// An empty world with a camera, in which things are set up and photographed by the game's renderer.
class Studio {
public:
    explicit Studio(Color backdrop);

    /// An entity that lasts until the next Clear.
    Entity& Place(Vec3 position = Vec3(0), float yaw = 0);
    ModelRenderer& PlaceModel(std::string_view model, Vec3 position = Vec3(0), float yaw = 0);
    void Clear();

    void Wait(float seconds);

    void SetBackdrop(Color color) { camera.clearColor = color; }
    void Aim(Vec3 eye, Vec3 target, float fov);
    /// Shows `width` units across at the target, through a long lens.
    void Frame(Vec3 target, Vec3 towardsEye, float width);

    Bitmap Shoot(PixelSize size, int supersampling = 2);

private:
    Window window{{.mode = WindowMode::Offscreen}};
    World world;
    Camera& camera = Entity::Create("Camera").Add<Camera>();
    Handle<Entity> stage = &Entity::Create("Stage");
};

} // namespace Pellmark::Sheets

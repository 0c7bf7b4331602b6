/*
 * Keeps props under one stage entity, apart from the camera, so that Clear can replace them all
 * while the view stays.
 */
#include "Studio.h"

#include "engine/render/Renderer.h"

#include <cmath>

namespace Pellmark::Sheets {

Vec3 SeenFrom(float yaw, float pitch)
{
    // A vector of length 1, so callers can scale it by a distance; yaw 0 and pitch 0 give +Z.
    return Yaw(yaw) * Vec3(0, std::sin(glm::radians(pitch)), std::cos(glm::radians(pitch)));
}

Studio::Studio(Color backdrop)
{
    SetBackdrop(backdrop);
}

Entity& Studio::Place(Vec3 position, float yaw)
{
    Entity& entity = stage->CreateChild("Prop");
    entity.SetPosition(position);
    entity.SetRotation(Yaw(yaw));
    return entity;
}

ModelRenderer& Studio::PlaceModel(std::string_view model, Vec3 position, float yaw)
{
    return Place(position, yaw).Add<ModelRenderer>(model);
}

void Studio::Clear()
{
    stage->Destroy();
    world.Step();
    stage = &Entity::Create("Stage");
}

void Studio::Wait(float seconds)
{
    // Rounds to whole steps, so a wait under half a step does nothing.
    for (long steps = std::lround(seconds / GameTime::FixedStep); steps > 0; --steps)
        world.Step();
}

void Studio::Aim(Vec3 eye, Vec3 target, float fov)
{
    camera.GetEntity().SetPosition(eye);
    camera.GetEntity().LookAt(target);
    camera.fov = fov;
}

void Studio::Frame(Vec3 target, Vec3 towardsEye, float width)
{
    constexpr float Fov = 14;
    // Half the width over the tangent of 7 degrees: 3.4 units need a distance of about 13.8.
    Aim(target + towardsEye * (width / 2 / std::tan(glm::radians(Fov / 2))), target, Fov);
}

Bitmap Studio::Shoot(PixelSize size, int supersampling)
{
    return World::Use<Renderer>().Photograph(camera, size, supersampling);
}

} // namespace Pellmark::Sheets

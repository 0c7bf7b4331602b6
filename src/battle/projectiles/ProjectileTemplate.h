#pragma once

#include "engine/assets/Json.h"
#include "shell/core/Prelude.h"

#include <string>

namespace Pellmark {

/// The class that flies a projectile.
enum class ProjectileKind { Arrow, Bomb, Fireball, IceBall, MagicBall, Laser };

constexpr auto EnumNames(ProjectileKind)
{
    return std::array{"Arrow", "Bomb", "Fireball", "IceBall", "MagicBall", "Laser"};
}

/// The build of one type of projectile (data/projectiles.json).
struct ProjectileTemplate {
    static ProjectileTemplate FromJson(const Json& json);

    ProjectileKind kind = ProjectileKind::Arrow;
    std::string model;
    float modelScale = 1;
    /// Of the trigger.
    float radius = 0;
    float liveTimeMax = 0;
    /// Over the ground for what is lobbed, and along its way for the rest.
    float speed = 0;
    Vec3 gravity{0};
    /// Styles from data/effects.json; empty for none.
    std::string trail;
    std::string particles;
};

} // namespace Pellmark

/*
 * Turns one JSON object into a ProjectileTemplate, with fallbacks for the optional fields.
 */
#include "battle/projectiles/ProjectileTemplate.h"

namespace Pellmark {

ProjectileTemplate ProjectileTemplate::FromJson(const Json& json)
{
    // A positive "gravity" ends up pointing down: 10 becomes Axis::Up * -10. With none given, the
    // projectile has no gravity.
    return {.kind = json["kind"].Get<ProjectileKind>(),
            .model = json["model"].Get<std::string>(),
            .modelScale = json.GetOr("modelScale", 1.0f),
            .radius = json["radius"].GetPositive<float>(),
            .liveTimeMax = json["liveTimeMax"].GetPositive<float>(),
            .speed = json["speed"].GetPositive<float>(),
            .gravity = Axis::Up * -json.GetOr("gravity", 0.0f),
            .trail = json.GetOr<std::string>("trail", ""),
            .particles = json.GetOr<std::string>("particles", "")};
}

} // namespace Pellmark

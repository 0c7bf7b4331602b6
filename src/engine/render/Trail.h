#pragma once

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Effects.h"

#include <array>
#include <string_view>

namespace Vantor::Engine {

class QuadList;
struct Viewpoint;

/// A ribbon along the path that its entity has just travelled. It starts afresh whenever it is enabled.
class Trail : public Drawable<Trail> {
public:
    /// `style` names one of the "trails" in data/effects.json.
    Trail(Entity& entity, std::string_view style);

    /// Forgets the path, as after a jump.
    void Clear() { count = 0; }

    void Draw(QuadList& quads, const Viewpoint& viewpoint) const;

private:
    struct Point {
        Vec3 position;
        float age;
    };

    void OnEnable() override;
    void OnLateUpdate(float dt) override;

    const TrailStyle& style;
    /// The newest first.
    std::array<Point, 10> points{};
    std::size_t count = 0;
};

} // namespace Vantor::Engine

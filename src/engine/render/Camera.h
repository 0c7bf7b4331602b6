#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Vantor::Engine {

/// A half-line with a direction of length one.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    /// Where it meets the level plane at that height, if it does.
    std::optional<Vec3> AtHeight(float height) const;
};

/// The eye that the world is drawn from. It looks along its entity's forward direction.
class Camera : public Component {
public:
    using Component::Component;

    /// The running camera that was enabled last, or null.
    static Camera* Main();

    Mat4 View() const;
    /// For the screen's shape, or for a picture of another width over height.
    Mat4 Projection() const;
    Mat4 Projection(float aspect) const;
    Mat4 ViewProjection() const { return Projection() * View(); }

    /// x and y run from 0 to 1 across the screen from its bottom left; z is the distance ahead, negative behind.
    Vec3 WorldToViewport(Vec3 point) const;
    Ray RayThroughViewport(Vec2 point) const;
    /// Pixels count from the bottom left.
    Ray RayThroughPixel(Vec2 pixel) const;

    /// The horizontal field of view in degrees: a taller screen shows more above and below, never less to the sides.
    float fov = 40;
    float nearPlane = 1;
    float farPlane = 200;
    Color clearColor = Colors::Black;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the size of the picture at a distance of one.
    Vec2 HalfExtent(float aspect) const;
};

} // namespace Vantor::Engine

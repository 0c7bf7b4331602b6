/*
 * Remembers where an entity has been in a short array of ageing points and draws a ribbon through
 * them. OnLateUpdate keeps the newest point on the entity, and Draw takes width and colour from
 * each point's age.
 */
#include "engine/render/Trail.h"

#include "engine/render/QuadList.h"
#include "engine/scene/Entity.h"

#include <algorithm>

namespace Vantor::Engine {

Trail::Trail(Entity& entity, std::string_view style) : Drawable(entity), style(World::Use<Effects>().FindTrail(style))
{
}

void Trail::OnEnable()
{
    Drawable::OnEnable();
    Clear();
}

void Trail::OnLateUpdate(float dt)
{
    for (std::size_t i = 0; i < count; ++i)
        points[i].age += dt;

    // The newest point follows the entity until it is far enough in time from the one before to be left behind.
    const float interval = style.life / static_cast<float>(points.size() - 2);
    // Less dt, this is the time between the two newest points. Ten points leave eight intervals,
    // so a life of 0.8 sets one down every 0.1.
    if (count < 2 || points[1].age - dt >= interval) {
        // Once the array is full, this pushes the oldest point out.
        std::shift_right(points.begin(), points.end(), 1);
        count = std::min(count + 1, points.size());
    }
    points[0] = {GetEntity().Position(), 0};
}

void Trail::Draw(QuadList& quads, const Viewpoint& viewpoint) const
{
    const auto rung = [&](std::size_t i) {
        // The direction comes from the neighbours on both sides, or from the only one at either
        // end.
        const Vec3 along = points[std::min(i + 1, count - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const float spent = std::min(points[i].age / style.life, 1.0f);
        const Vec3 halfWidth = viewpoint.Across(points[i].position, along) * (style.width.At(spent) / 2);
        return QuadList::Rung{points[i].position, halfWidth, 0.5f, Ink(style.color.At(spent), style.additive)};
    };
    // The last quad may reach a point past its life, whose spent share is held at 1.
    for (std::size_t i = 1; i < count && points[i - 1].age < style.life; ++i)
        quads.Add(style.stamp, rung(i - 1), rung(i));
}

} // namespace Vantor::Engine

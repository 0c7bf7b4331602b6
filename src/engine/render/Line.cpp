#include "engine/render/Line.h"

#include "engine/render/QuadList.h"

#include <algorithm>

namespace Vantor::Engine {

namespace {

constexpr float MaxRepeats = 64;

/// A line's stamp holds its pattern twice. Only the middle is used, so that filtering finds no edge at a seam.
float StampU(float shareOfPattern)
{
    return 0.25f + shareOfPattern / 2;
}

} // namespace

Line::Line(Entity& entity, std::string_view style) : Drawable(entity), style(World::Use<Effects>().FindLine(style)) {}

void Line::SetEnds(Vec3 newFrom, Vec3 newTo)
{
    from = newFrom;
    to = newTo;
}

void Line::Scroll(float amount)
{
    offset = glm::fract(offset + amount);
}

void Line::Draw(QuadList& quads, const Viewpoint& viewpoint) const
{
    const Vec3 halfWidth = viewpoint.Across(from, to - from) * (style.width / 2);
    const Pixel ink = Ink(style.color, style.additive);
    const float end = offset + std::min(repeats, MaxRepeats);

    for (float repeat = 0; repeat < end && offset < end; ++repeat) {
        const auto rung = [&](float u) {
            return QuadList::Rung{Lerp(from, to, (u - offset) / (end - offset)), halfWidth, StampU(u - repeat), ink};
        };
        quads.Add(style.stamp, rung(std::max(repeat, offset)), rung(std::min(repeat + 1, end)));
    }
}

} // namespace Vantor::Engine

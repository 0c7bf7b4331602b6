/*
 * Draws a bar as two capsules, the frame first and the filled part over it, each made of three
 * quads laid along the viewpoint's right and up vectors. SetFill only stores the share; Draw
 * combines it with the entity's present scale and position.
 */
#include "engine/render/Billboard.h"

#include "engine/render/QuadList.h"
#include "engine/scene/Entity.h"

#include <algorithm>

namespace Vantor::Engine {

namespace {

constexpr float MaxFrameWidth = 0.05f;
constexpr float FrameShareOfHeight = 0.3f;

/// The halves of a round stamp, with its middle column stretched between them.
void AddCapsule(QuadList& quads, const Viewpoint& viewpoint, Stamp stamp, Vec3 leftEnd, Vec2 size, Color color)
{
    // Taking the shorter side keeps the middle from getting a negative width: a fill 0.2 wide and
    // 0.5 high has caps of 0.1 that just meet.
    const float cap = std::min(size.x, size.y) / 2;
    const auto rung = [&, ink = Ink(color)](float x, float u) {
        return QuadList::Rung{leftEnd + viewpoint.right * x, viewpoint.up * (size.y / 2), u, ink};
    };
    quads.Add(stamp, rung(0, 0), rung(cap, 0.5f));
    quads.Add(stamp, rung(cap, 0.5f), rung(size.x - cap, 0.5f));
    quads.Add(stamp, rung(size.x - cap, 0.5f), rung(size.x, 1));
}

} // namespace

void Billboard::SetFill(float share)
{
    // A share that is not a number fails the comparison and becomes 0.
    fill = share > 0 ? std::min(share, 1.0f) : 0;
}

void Billboard::Draw(QuadList& quads, const Viewpoint& viewpoint) const
{
    const Vec2 full = size * Vec2(GetEntity().Scale());
    // A bar 0.1 high gets a frame of 0.03; above a height of about 0.17 the frame stays at 0.05.
    const float frame = std::min(full.y * FrameShareOfHeight, MaxFrameWidth);
    const Vec3 leftEnd = GetEntity().Position() - viewpoint.right * (full.x / 2);

    AddCapsule(quads, viewpoint, frameStamp, leftEnd - viewpoint.right * frame, full + 2 * frame, frameColor);
    if (fill > 0)
        AddCapsule(quads, viewpoint, fillStamp, leftEnd, {full.x * fill, full.y}, color);
}

} // namespace Vantor::Engine

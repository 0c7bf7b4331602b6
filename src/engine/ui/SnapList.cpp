#include "engine/ui/SnapList.h"

#include "engine/ui/layout/LayoutNode.h"

#include <algorithm>
#include <cmath>

namespace Vantor::Engine {

namespace {

constexpr float SnapDuration = 0.25f;
constexpr float Elasticity = 0.3f;
/// Added to a drag, in cells, so that a short swipe still turns to the next one.
constexpr float SwipeBonus = 0.3f;

} // namespace

SnapList::SnapList(Entity& entity) : Widget(entity)
{
    SetClips(true);
    SetBlocks(true);
}

void SnapList::Read(const LayoutNode& node)
{
    Widget::Read(node);
    pitch = node.Number("pitch", pitch);
    if (pitch <= 0)
        node.Fail("pitch", "a number above zero");
    sideScale = node.Number("sideScale", sideScale);
    scrollable = node.Flag("scrollable", scrollable);
}

int SnapList::CellCount() const
{
    return ForEachNumbered([](const Widget&, int) {});
}

float SnapList::Clamped(float cell) const
{
    return std::max(0.0f, std::min(cell, static_cast<float>(CellCount() - 1)));
}

void SnapList::JumpTo(int index)
{
    glide.Kill();
    scrollPosition = Clamped(static_cast<float>(index));
}

Tween SnapList::ScrollTo(int index, float duration)
{
    glide.Kill();
    glide = Tweens::Value(GetEntity(), scrollPosition, Clamped(static_cast<float>(index)), duration,
                          [this](float cell) { scrollPosition = cell; });
    return glide.SetEase(Ease::OutCubic);
}

void SnapList::Arrange() const
{
    ForEachNumbered([&](const Widget& cell, int index) {
        const float distance = static_cast<float>(index) - scrollPosition;
        Place(cell, {{distance * pitch, 0}, Lerp(1.0f, sideScale, std::min(std::abs(distance), 1.0f))});
    });
}

bool SnapList::OnDragStart(Vec2 point, Vec2)
{
    if (!scrollable)
        return false;
    glide.Kill();
    dragStart = scrollPosition;
    grip = scrollPosition + ToLocal(point).x / pitch;
    return true;
}

void SnapList::OnDrag(Vec2 point)
{
    const float wanted = grip - ToLocal(point).x / pitch;
    scrollPosition = Lerp(Clamped(wanted), wanted, Elasticity);
}

void SnapList::OnDragEnd()
{
    SnapTo(scrollPosition + std::copysign(SwipeBonus, scrollPosition - dragStart));
}

bool SnapList::OnWheel(float notches)
{
    if (scrollable && notches != 0)
        SnapTo(scrollPosition - std::copysign(1.0f, notches));
    return scrollable;
}

void SnapList::SnapTo(float cell)
{
    const auto index = static_cast<int>(std::lround(Clamped(cell)));
    ScrollTo(index, SnapDuration);
    snapped(index);
}

} // namespace Vantor::Engine

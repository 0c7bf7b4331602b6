#include "engine/ui/ScrollView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/LayoutNode.h"

#include <algorithm>
#include <cmath>

namespace Vantor::Engine {

namespace {

constexpr float WheelStep = 150;
/// The share of a drag that still moves the content beyond its ends.
constexpr float Elasticity = 0.35f;
/// Rates per second at which a fling fades and an overshoot springs back.
constexpr float Friction = 2.6f;
constexpr float Springiness = 14;
constexpr float RestingSpeed = 10;
constexpr float MaxSpeed = 6000;

} // namespace

ScrollView::ScrollView(Entity& entity) : Widget(entity)
{
    SetClips(true);
    SetBlocks(true);
}

void ScrollView::Read(const LayoutNode& node)
{
    Widget::Read(node);
    axis = node.Choice("direction", {"horizontal", "vertical"}, axis);
    scrollable = node.Flag("scrollable", scrollable);
    if (std::ranges::count_if(node.children, [](const LayoutNode& child) { return !child.Flag("free", false); }) != 1)
        node.Fail({}, "one element inside it, such as a <column>");
}

float ScrollView::MaxOffset() const
{
    float length = 0;
    ForEachArranged([&](const Widget& content) { length = content.Extent(axis); });
    return std::max(0.0f, length - Extent(axis));
}

float ScrollView::Clamped(float units) const
{
    return std::clamp(units, 0.0f, MaxOffset());
}

void ScrollView::Halt()
{
    glide.Kill();
    velocity = 0;
}

void ScrollView::SetOffset(float units)
{
    Halt();
    offset = Clamped(units);
}

Tween ScrollView::ScrollTo(float units, float duration)
{
    Halt();
    const auto set = [this](float value) { offset = value; };
    return glide = Tweens::To(GetEntity(), std::bind_front(&ScrollView::Offset, this), set, Clamped(units), duration);
}

float ScrollView::Depth(Vec2 point) const
{
    return Extent(axis) / 2 + (axis == 0 ? point.x : -point.y);
}

float ScrollView::OffsetOf(const Widget& widget) const
{
    const Rect rect = widget.CanvasRect();
    return offset + Depth(ToLocal({rect.min.x, rect.max.y}));
}

float ScrollView::OffsetRevealing(const Widget& widget) const
{
    const Rect rect = widget.CanvasRect();
    const float atEnd = offset + Depth(ToLocal({rect.max.x, rect.min.y})) - Extent(axis);
    return Clamped(std::min(std::max(offset, atEnd), OffsetOf(widget)));
}

void ScrollView::SetScrollable(bool isScrollable)
{
    scrollable = isScrollable;
    if (!scrollable) {
        isDragged = false;
        velocity = 0;
    }
}

void ScrollView::Arrange() const
{
    ForEachArranged([&](const Widget& content) {
        const float shift = (content.Extent(axis) - Extent(axis)) / 2 - offset;
        Place(content, {axis == 0 ? Vec2(shift, 0) : Vec2(0, -shift)});
    });
}

bool ScrollView::OnDragStart(Vec2 point, Vec2 travel)
{
    if (!scrollable || std::abs(travel[axis]) < std::abs(travel[1 - axis]))
        return false;
    Halt();
    isDragged = true;
    offsetLastStep = offset;
    grip = offset + Depth(ToLocal(point));
    return true;
}

void ScrollView::OnDrag(Vec2 point)
{
    if (!isDragged)
        return;
    const float wanted = grip - Depth(ToLocal(point));
    offset = Lerp(Clamped(wanted), wanted, Elasticity);
}

bool ScrollView::OnWheel(float notches)
{
    if (scrollable)
        SetOffset(offset - notches * WheelStep);
    return scrollable;
}

void ScrollView::OnUpdate(float)
{
    constexpr float Dt = GameTime::FixedStep;
    if (isDragged) {
        const float speed = (offset - std::exchange(offsetLastStep, offset)) / Dt;
        velocity = std::clamp(Lerp(velocity, speed, 0.25f), -MaxSpeed, MaxSpeed);
    } else if ((velocity != 0 || offset != 0) && !glide.IsActive() && IsShown()) {
        Coast(Dt);
    }
}

void ScrollView::Coast(float dt)
{
    if (std::abs(velocity) < RestingSpeed || World::Use<Canvas>().IsHolding(*this))
        velocity = 0;
    offset += velocity * dt;
    const float overshoot = offset - Clamped(offset);
    velocity *= std::exp(-dt * (overshoot == 0 ? Friction : 2 * Springiness));
    offset -= std::abs(overshoot) < 0.5f ? overshoot : overshoot * (1 - std::exp(-dt * Springiness));
}

} // namespace Vantor::Engine

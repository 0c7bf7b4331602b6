#include "engine/ui/PrizeWheel.h"

#include "engine/ui/layout/LayoutNode.h"

#include <algorithm>
#include <cmath>

namespace Vantor::Engine {

namespace {

Vec2 ClockwiseFromTop(float degrees)
{
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

} // namespace

void PrizeWheel::Read(const LayoutNode& node)
{
    Image::Read(node);
    radius = node.Number("radius", Extent(0) * 0.32f);
    duration = node.Number("duration", duration);
    turns = node.Integer("turns", turns);
}

int PrizeWheel::SlotCount() const
{
    return ForEachNumbered([](const Widget&, int) {});
}

float PrizeWheel::SlotAngle() const
{
    return 360 / static_cast<float>(std::max(SlotCount(), 1));
}

void PrizeWheel::Spin(int slotIndex)
{
    if (IsSpinning() || slotIndex < 0 || slotIndex >= SlotCount())
        return;
    SetRotation(std::fmod(Rotation(), 360.0f));
    const float landing = static_cast<float>(slotIndex) * SlotAngle() - 360 * static_cast<float>(turns + 1);
    spin = RotateTo(landing, duration).SetEase(Ease::OutQuart);
    spin.OnComplete({this, [this, slotIndex] { finished(slotIndex); }});
}

void PrizeWheel::Arrange() const
{
    const float step = SlotAngle();
    ForEachNumbered([&](const Widget& child, int index) {
        const float angle = static_cast<float>(index) * step;
        Place(child, {.centre = ClockwiseFromTop(angle) * radius, .degrees = -angle});
    });
}

} // namespace Vantor::Engine

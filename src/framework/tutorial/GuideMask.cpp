/*
 * Places the hole over a focus widget, draws the dimmed area around it and decides which touches
 * the mask takes. Play only moves the targetArea child; drawing and touch tests both read the hole
 * back from there.
 */
#include "framework/tutorial/GuideMask.h"

#include "engine/ui/draw/Painter.h"

namespace Vantor::Core::Runtime {

namespace {

constexpr Color Dim = Color::Rgb(0x0A0E20).WithAlpha(0.66f);
const Vec2 OffScreen{1000, 1000};

} // namespace

GuideMask::GuideMask(Entity& entity) : Widget(entity)
{
    Stretch();
    SetColor(Dim);
    Close();
}

void GuideMask::Play(const Widget* focus)
{
    SetActive(true);
    hasTarget = focus != nullptr;
    if (!focus) {
        targetArea.SetPosition(OffScreen);
        return;
    }
    // Measured once, so the hole stays put if the focus moves later.
    const Rect area = ToLocalRect(*focus);
    targetArea.SetPosition(area.Centre());
    targetArea.SetSize(area.Size());
}

Rect GuideMask::Hole() const
{
    return hasTarget && targetArea.IsActive() ? ToLocalRect(targetArea) : Rect{};
}

bool GuideMask::Catches(Vec2 point) const
{
    return !hasTarget || !ToLocalRect(targetArea).Contains(point);
}

void GuideMask::Draw(Painter& painter) const
{
    const Rect all = LocalRect();
    const Rect hole = Hole();
    // Clamping keeps the four strips inside the mask when the hole reaches past its edge. Where
    // low equals high, the top and bottom strips meet and cover everything.
    const Vec2 low = glm::clamp(hole.min, all.min, all.max);
    const Vec2 high = glm::clamp(hole.max, all.min, all.max);
    painter.FillRect({all.min, {all.max.x, low.y}}, GetColor());
    painter.FillRect({{all.min.x, high.y}, all.max}, GetColor());
    painter.FillRect({{all.min.x, low.y}, {low.x, high.y}}, GetColor());
    painter.FillRect({{high.x, low.y}, {all.max.x, high.y}}, GetColor());
}

Rect GuideMask::ToLocalRect(const Widget& widget) const
{
    const Rect onCanvas = widget.CanvasRect();
    return {ToLocal(onCanvas.min), ToLocal(onCanvas.max)};
}

} // namespace Vantor::Core::Runtime

#include "engine/ui/Slider.h"

#include "engine/ui/layout/Builder.h"
#include "engine/ui/layout/LayoutNode.h"

#include <algorithm>

namespace Vantor::Engine {

void Slider::Read(const LayoutNode& node)
{
    Image::Read(node);
    const LayoutNode fillPart =
        node.Part("image", "bar.fill", {{"fillSprite", "sprite"}, {"fillColor", "color"}, {"inset", "margin"}});
    fillImage = &static_cast<Image&>(BuildWidget(fillPart, GetEntity()));
    if (node.Has("knob"))
        knob = &BuildWidget(node.Part("image", {}, {{"knob", "sprite"}}), GetEntity());
    SetRange(node.Number("min", min), node.Number("max", max));
    SetValue(node.Number("value", value));
}

void Slider::SetValue(float newValue)
{
    value = newValue > min ? std::min(newValue, max) : min;
    fillImage->SetFill(Share());
}

Tween Slider::ValueTo(float newValue, float duration)
{
    return Tweens::To(GetEntity(), std::bind_front(&Slider::Value, this), std::bind_front(&Slider::SetValue, this),
                      newValue, duration);
}

void Slider::SetRange(float newMin, float newMax)
{
    min = newMin;
    max = std::max(newMin, newMax);
    SetValue(value);
}

bool Slider::OnPress(Vec2 point)
{
    if (knob)
        OnDrag(point);
    return knob != nullptr;
}

void Slider::OnDrag(Vec2 point)
{
    const float before = value;
    SetValue(Lerp(min, max, ToLocal(point).x / KnobTravel() + 0.5f));
    if (value != before)
        changed(value);
}

bool Slider::Catches(Vec2 point) const
{
    return knob ? CentredRect(Size() + knob->Size() * 0.75f).Contains(point) : Image::Catches(point);
}

void Slider::Arrange() const
{
    if (knob)
        Place(*knob, {{(Share() - 0.5f) * KnobTravel(), 0}});
}

} // namespace Vantor::Engine

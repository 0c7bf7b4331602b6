#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Image.h"

namespace Vantor::Engine {

/// A track that fills with its value. With a knob (<slider>) the player can drag it; without (<bar>) it shows progress.
class Slider : public Image {
public:
    using Image::Image;

    void Read(const LayoutNode& node) override;

    float Value() const { return value; }
    /// Keeps it within the range, and sends no signal.
    void SetValue(float newValue);
    Tween ValueTo(float newValue, float duration);
    /// From 0 to 1 unless set.
    void SetRange(float newMin, float newMax);

    Image& FillImage() const { return *fillImage; }

    /// The player moved it.
    Signal<float> changed;

protected:
    bool OnPress(Vec2 point) override;
    bool OnDragStart(Vec2, Vec2) override { return knob != nullptr; }
    void OnDrag(Vec2 point) override;
    bool Catches(Vec2 point) const override;
    void Arrange() const override;

private:
    float Share() const { return max > min ? (value - min) / (max - min) : 0; }
    float KnobTravel() const { return Extent(0) - Extent(1); }

    Image* fillImage = nullptr;
    Widget* knob = nullptr;
    float min = 0;
    float max = 1;
    float value = 0;
};

} // namespace Vantor::Engine

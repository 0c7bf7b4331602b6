#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Image.h"

namespace Vantor::Engine {

/// A disc that spins until a chosen slot is at the top. Its children are the slots, clockwise from the top; a hidden
/// one keeps its place.
class PrizeWheel : public Image {
public:
    using Image::Image;

    void Read(const LayoutNode& node) override;

    int SlotCount() const;
    bool IsSpinning() const { return spin.IsActive(); }
    /// Does nothing during a spin, or for a slot that it does not have.
    void Spin(int slotIndex);

    /// It has stopped on that slot.
    Signal<int> finished;

protected:
    void Arrange() const override;

private:
    float SlotAngle() const;

    /// From the hub to the middle of a slot.
    float radius = 200;
    float duration = 4;
    int turns = 5;
    Tween spin;
};

} // namespace Vantor::Engine

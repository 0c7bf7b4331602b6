#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Widget.h"

namespace Vantor::Engine {

/// A sideways list that always comes to rest with one cell in the middle, and shows the others smaller.
/// Its children are the cells.
class SnapList : public Widget {
public:
    explicit SnapList(Entity& entity);

    void Read(const LayoutNode& node) override;

    int CellCount() const;
    /// The cell in the middle; a fraction while it moves.
    float ScrollPosition() const { return scrollPosition; }

    /// Neither sends a signal.
    void JumpTo(int index);
    Tween ScrollTo(int index, float duration);

    /// The player let go of the list, and it is settling on that cell.
    Signal<int> snapped;

protected:
    void Arrange() const override;
    bool OnDragStart(Vec2 point, Vec2 travel) override;
    void OnDrag(Vec2 point) override;
    void OnDragEnd() override;
    bool OnWheel(float notches) override;

private:
    float Clamped(float cell) const;
    void SnapTo(float cell);

    /// From the middle of one cell to the middle of the next.
    float pitch = 400;
    float sideScale = 0.75f;
    bool scrollable = true;
    float scrollPosition = 0;
    float dragStart = 0;
    float grip = 0;
    Tween glide;
};

} // namespace Vantor::Engine

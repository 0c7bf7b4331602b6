#pragma once

#include "engine/ui/Widget.h"

namespace Vantor::Engine {

/// A window on one larger child, which the finger drags and flings and the mouse wheel turns.
class ScrollView : public Widget {
public:
    explicit ScrollView(Entity& entity);

    void Read(const LayoutNode& node) override;

    /// How far it is scrolled from the top, or from the left.
    float Offset() const { return offset; }
    float MaxOffset() const;
    /// Stays within the content, and ends any movement.
    void SetOffset(float units);
    Tween ScrollTo(float units, float duration);

    /// The offset that puts a widget of the content at the start of the window.
    float OffsetOf(const Widget& widget) const;
    /// The nearest offset that shows that widget whole.
    float OffsetRevealing(const Widget& widget) const;
    void Reveal(const Widget& widget) { SetOffset(OffsetRevealing(widget)); }
    /// Moves the content without ending a movement, to see what lies there and put it back.
    void Peek(float units) { offset = units; }

    /// Whether the player may scroll it.
    bool IsScrollable() const { return scrollable; }
    void SetScrollable(bool isScrollable);

protected:
    void Arrange() const override;
    bool OnDragStart(Vec2 point, Vec2 travel) override;
    void OnDrag(Vec2 point) override;
    void OnDragEnd() override { isDragged = false; }
    bool OnWheel(float notches) override;

private:
    void OnUpdate(float dt) override;
    void Coast(float dt);
    float Clamped(float units) const;
    /// How far a local point lies from the start of the window.
    float Depth(Vec2 point) const;
    void Halt();

    int axis = 1;
    float offset = 0;
    float velocity = 0;
    float offsetLastStep = 0;
    /// The place in the content that the finger holds.
    float grip = 0;
    bool scrollable = true;
    bool isDragged = false;
    Tween glide;
};

} // namespace Vantor::Engine

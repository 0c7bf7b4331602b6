#pragma once

#include "engine/ui/Widget.h"
#include "framework/Prelude.h"

namespace Vantor::Core::Runtime {

/// Dims its parent, in its own colour, all but one rectangular hole, and swallows every touch outside that hole.
/// It goes on an entity of its own, and is hidden until the first Play.
class GuideMask : public Widget {
public:
    static inline Handle<GuideMask> Self;

    explicit GuideMask(Entity& entity);

    void Init() { Self = this; }

    /// Shows the mask with its hole over the place where the target is now; null closes the hole.
    void Play(const Widget* focus);
    void Close() { SetActive(false); }

    /// The child that the hole follows.
    Widget& TargetArea() const { return targetArea; }
    /// In local coordinates; empty when there is no hole.
    Rect Hole() const;

    bool Catches(Vec2 point) const override;

private:
    void Draw(Painter& painter) const override;

    Rect ToLocalRect(const Widget& widget) const;

    Widget& targetArea = GetEntity().CreateChild("targetArea").Add<Widget>();
    bool hasTarget = false;
};

} // namespace Vantor::Core::Runtime

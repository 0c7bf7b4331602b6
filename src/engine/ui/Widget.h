#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Entity.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Geometry.h"

#include <optional>
#include <string>

namespace Vantor::Engine {

class LayoutNode;
class Painter;

/// A rectangle on the canvas, placed within the widget of its parent entity. Every element of the interface is an
/// entity with one widget. Scale and rotation are the entity's own, about the pivot, and the children follow them.
///
/// Local points are measured from the widget's centre and canvas points from the canvas's lower left corner, y up.
/// No geometry is cached, so every answer is right straight after any change.
class Widget : public Component {
public:
    using Component::Component;

    /// A passing change on top of the widget's own values, such as a button's squash or a panel's entrance.
    struct Effect {
        Vec2 offset{0};
        float scale = 1;
        float alpha = 1;
    };

    /// Takes its settings from the element that it is built from.
    virtual void Read(const LayoutNode& node);

    // The tree

    const std::string& Name() const { return GetEntity().Name(); }
    bool IsActive() const { return GetEntity().IsActive(); }
    Widget* Parent() const;
    /// True for itself too.
    bool IsWithin(const Widget& ancestor) const;
    /// Active, and neither in a hidden panel nor faded out.
    bool IsShown() const;

    /// Goes in front of all its siblings but those of a higher layer.
    void BringToFront();
    void SetLayer(int newLayer);

    /// Set on the root of a view: the name that its buttons and texts are known under.
    const std::string& ScopeName() const { return scopeName; }
    void SetScopeName(std::string name) { scopeName = std::move(name); }

    // Placement

    /// From the anchor to the pivot. In a row, column or grid, and on a stretched axis, it shifts the widget.
    Vec2 Position() const { return position; }
    void SetPosition(Vec2 anchoredPosition) { position = anchoredPosition; }
    /// A point of the parent, from (0, 0) at its lower left to (1, 1).
    Vec2 Anchor() const { return anchor; }
    void SetAnchor(Vec2 point) { anchor = point; }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 point) { pivot = point; }

    Vec2 Size() const { return {Extent(0), Extent(1)}; }
    /// The width for axis 0 and the height for axis 1.
    float Extent(int axis) const;
    void SetSize(Vec2 newSize);
    void SetWidth(float width) { SetExtent(0, width); }
    void SetHeight(float height) { SetExtent(1, height); }

    /// Follows the parent's size on both axes, less the margins.
    void Stretch(Insets newMargins = {});
    bool Stretches(int axis) const { return sizing[axis] == Sizing::Stretched; }
    /// Whether the content decides that axis.
    bool FitsContent(int axis) const { return sizing[axis] == Sizing::Content; }
    Insets Margins() const { return margins; }
    void SetMargins(Insets newMargins) { margins = newMargins; }
    /// In a parent lower than this, the widget is scaled down as if the parent had that height.
    void SetMinHeight(float height) { minHeight = height; }
    float MinHeight() const { return minHeight; }

    Vec2 Scale() const { return Vec2(GetEntity().LocalScale()); }
    void SetScale(float scale) { GetEntity().SetLocalScale(scale); }
    void SetScale(Vec2 scale) { GetEntity().SetLocalScale(Vec3(scale, 1)); }
    /// Degrees anticlockwise. To flip a card, give its entity a Yaw.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees);

    // On the canvas

    Rect LocalRect() const { return CentredRect(Size()); }
    Affine ToCanvas() const;
    Vec2 ToLocal(Vec2 canvasPoint) const { return ToCanvas().Undo(canvasPoint); }
    /// The upright box round it.
    Rect CanvasRect() const { return ToCanvas().Bounds(LocalRect()); }
    /// Where the pivot is.
    Vec2 CanvasPosition() const;
    void SetCanvasPosition(Vec2 canvasPoint);

    // Looks

    /// Tints this widget alone.
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    /// Fades its children too. At 0 they cannot be touched.
    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = newAlpha; }
    /// Drains the colour from it and its children.
    void SetGreyed(bool isGreyed) { greyed = isGreyed; }
    virtual bool IsGreyed() const { return greyed; }
    /// Cuts its children off at its edges.
    void SetClips(bool isClipping) { clips = isClipping; }
    /// Makes it catch the touches that land on it.
    void SetBlocks(bool isBlocking) { blocks = isBlocking; }

    // Tweens. Their target is the entity, so KillTweens and Tweens::KillAll(entity) end them all.

    Tween MoveTo(Vec2 anchoredPosition, float duration);
    Tween MoveOnCanvasTo(Vec2 canvasPoint, float duration);
    Tween ResizeTo(Vec2 newSize, float duration);
    Tween ScaleTo(float scale, float duration);
    Tween RotateTo(float degrees, float duration);
    Tween FadeTo(float newAlpha, float duration);
    Tween TintTo(Color newColor, float duration);
    void KillTweens() { Tweens::KillAll(GetEntity()); }

    Effect effect;

protected:
    /// Where an arranging parent has put a child.
    struct Slot {
        Vec2 centre{0};
        float scale = 1;
        float degrees = 0;
    };

    /// Paints in local coordinates, behind the children.
    virtual void Draw(Painter&) const {}
    /// Whether a touch at that local point stops here.
    virtual bool Catches(Vec2 point) const { return blocks && LocalRect().Contains(point); }

    /// The extent on an axis that is neither given nor stretched.
    virtual float ContentExtent(int /*axis*/) const { return 0; }
    /// The extent that a stretched child fills.
    virtual float RoomFor(const Widget& /*child*/, int axis) const { return Extent(axis); }
    /// Gives the children their slots, if this kind of widget arranges them.
    virtual void Arrange() const {}
    void Place(const Widget& child, Slot slot) const;

    // A press, drag or wheel turn goes to the nearest widget, from the one touched outwards, that returns true.
    // Points are on the canvas.

    virtual bool OnPress(Vec2 /*point*/) { return false; }
    virtual void OnRelease() {}
    /// After OnRelease, when the finger came up on this widget and no drag took it away.
    virtual void OnTap() {}
    virtual bool OnDragStart(Vec2 /*point*/, Vec2 /*travel*/) { return false; }
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnDragEnd() {}
    virtual bool OnWheel(float /*notches*/) { return false; }

    /// Visits the active children that an arranging widget should place.
    template <class Visitor>
    void ForEachArranged(Visitor visit) const
    {
        for (const Entity* entity : GetEntity().Children()) {
            if (const Widget* child = entity->IsActive() ? entity->Find<Widget>() : nullptr; child && !child->isFree)
                visit(*child);
        }
    }

    /// Visits every child that is not free, active or not, with its number.
    template <class Visitor>
    int ForEachNumbered(Visitor visit) const
    {
        int count = 0;
        for (const Entity* entity : GetEntity().Children()) {
            if (const Widget* child = entity->Find<Widget>(); child && !child->isFree)
                visit(*child, count++);
        }
        return count;
    }

private:
    friend class Canvas;
    friend class Panel;
    friend class UiRenderer;

    enum class Sizing { Content, Fixed, Stretched };
    /// What its panel has made of it. An inert widget is drawn and stops touches, but nothing in it answers them.
    enum class Presence { Present, Inert, Hidden };

    void ReadSize(const LayoutNode& node);
    void SetExtent(int axis, float extent);
    bool IsLocallyShown() const { return IsActive() && presence != Presence::Hidden && alpha > 0; }
    float FitScale() const;
    /// Holds only while the parent's arrangement is fresh.
    Affine ToParent() const;

    Vec2 anchor{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0};
    Vec2 size{0};
    Sizing sizing[2] = {Sizing::Content, Sizing::Content};
    Insets margins;
    float minHeight = 0;
    float rotation = 0;
    Color color;
    float alpha = 1;
    int layer = 0;
    Presence presence = Presence::Present;
    bool greyed = false;
    bool clips = false;
    bool blocks = false;
    bool isFree = false;
    std::string scopeName;
    mutable bool isMeasuring[2] = {};
    mutable Slot slot;
    mutable const Entity* slotGiver = nullptr;
    mutable std::optional<float> lastDrawnScale;
};

} // namespace Vantor::Engine

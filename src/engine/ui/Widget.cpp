/*
 * Works out how large a widget is and where it lies, from its anchor, pivot, sizing, margins and
 * the slot a parent may have given it. Sizes are found through Extent: a stretched axis asks the
 * parent, a content axis asks the kind of widget. For positions, ToCanvas climbs to the topmost
 * widget and composes the transforms on the way back down, arranging each level first. The tweens
 * run through getters and setters, mostly the widget's own.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/LayoutNode.h"

#include <algorithm>

namespace Vantor::Engine {

namespace {

Quat Roll(float degrees)
{
    return glm::angleAxis(glm::radians(degrees), Axis::Forward);
}

float ExtentOfParent(const Widget* parent, int axis)
{
    return parent ? parent->Extent(axis) : World::Use<Canvas>().Size()[axis];
}

} // namespace

void Widget::Read(const LayoutNode& node)
{
    anchor = node.Point("anchor", anchor);
    pivot = node.Point("pivot", pivot);
    position = node.Pair("pos", position);
    ReadSize(node);
    SetScale(node.Pair("scale", Scale()));
    SetRotation(node.Number("rotation", rotation));
    color = node.Tint("color", color);
    alpha = node.Number("alpha", alpha);
    greyed = node.Flag("greyed", greyed);
    clips = node.Flag("clip", clips);
    blocks = node.Flag("blocks", blocks);
    isFree = node.Flag("free", isFree);
}

void Widget::ReadSize(const LayoutNode& node)
{
    // The size setters turn an axis to Fixed, so they are called just when their attribute is
    // there. Width and height override size, and stretch, read last, overrides all three.
    if (node.Has("size"))
        SetSize(node.Pair("size", size));
    if (node.Has("width"))
        SetWidth(node.Number("width", 0));
    if (node.Has("height"))
        SetHeight(node.Number("height", 0));

    const int stretchedAxes = node.Choice("stretch", {"none", "x", "y", "both"}, 0);
    for (int axis = 0; axis < 2; ++axis) {
        if (stretchedAxes & (1 << axis))
            sizing[axis] = Sizing::Stretched;
    }
    margins = node.Sides("margin", margins);
    minHeight = node.Number("minHeight", minHeight);
}

Widget* Widget::Parent() const
{
    const Entity* parent = GetEntity().Parent();
    return parent ? parent->Find<Widget>() : nullptr;
}

bool Widget::IsWithin(const Widget& ancestor) const
{
    const Entity* entity = &GetEntity();
    while (entity && entity != &ancestor.GetEntity())
        entity = entity->Parent();
    return entity != nullptr;
}

bool Widget::IsShown() const
{
    const Widget* parent = Parent();
    return IsLocallyShown() && (parent ? parent->IsShown() : GetEntity().IsActiveInTree());
}

void Widget::BringToFront()
{
    const Entity* parent = GetEntity().Parent();
    if (!parent)
        return;
    std::size_t index = 0;
    // The count stops at the first sibling of a higher layer and leaves this widget out. Among A,
    // this, B and Top, with Top on a higher layer, A and B are counted and the index is 2, between
    // B and Top.
    for (const Entity* entity : parent->Children()) {
        const Widget* sibling = entity->Find<Widget>();
        if (sibling && sibling->layer > layer)
            break;
        if (sibling != this)
            ++index;
    }
    GetEntity().SetSiblingIndex(index);
}

void Widget::SetLayer(int newLayer)
{
    layer = newLayer;
    BringToFront();
}

float Widget::Extent(int axis) const
{
    if (sizing[axis] == Sizing::Fixed)
        return size[axis];
    if (sizing[axis] == Sizing::Content) {
        // A stretched child and a parent that fits its content can ask each other in a circle.
        if (std::exchange(isMeasuring[axis], true))
            return 0;
        const float extent = ContentExtent(axis);
        isMeasuring[axis] = false;
        return extent;
    }
    // The room is in the parent's units, so dividing by the fit scale makes the scaled widget fill
    // it. With a minimum height of 720 in a parent 540 high and no margins, the fit is 0.75 and
    // the height 540 / 0.75 = 720, which is drawn 540 high.
    const Widget* parent = Parent();
    const float room = parent && !isFree ? parent->RoomFor(*this, axis) : ExtentOfParent(parent, axis);
    return std::max(0.0f, room - margins.Total()[axis]) / FitScale();
}

void Widget::SetExtent(int axis, float extent)
{
    size[axis] = extent;
    sizing[axis] = Sizing::Fixed;
}

void Widget::SetSize(Vec2 newSize)
{
    SetWidth(newSize.x);
    SetHeight(newSize.y);
}

void Widget::Stretch(Insets newMargins)
{
    sizing[0] = sizing[1] = Sizing::Stretched;
    margins = newMargins;
}

void Widget::SetRotation(float degrees)
{
    // The angle is kept beside the quaternion, which cannot tell 360 degrees from 0, so that a
    // tween to 360 passes through the angles between.
    rotation = degrees;
    GetEntity().SetLocalRotation(Roll(degrees));
}

float Widget::FitScale() const
{
    return minHeight > 0 ? std::clamp(ExtentOfParent(Parent(), 1) / minHeight, 0.1f, 1.0f) : 1;
}

void Widget::Place(const Widget& child, Slot newSlot) const
{
    child.slot = newSlot;
    child.slotGiver = &GetEntity();
}

Affine Widget::ToParent() const
{
    const bool isArranged = slotGiver && slotGiver == GetEntity().Parent();
    const Slot given = isArranged ? slot : Slot{};
    const float fit = FitScale() * given.scale;
    const Vec2 localPivot = pivot == Vec2(0.5f) ? Vec2(0) : (pivot - 0.5f) * Size();

    Vec2 pivotInParent = given.centre + position + effect.offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (Stretches(axis))
            pivotInParent[axis] += margins.Shift()[axis];
        // A slot or a stretched axis says where the centre goes, so the pivot's distance from it
        // is added. A pivot on the left edge of a widget 100 wide adds -50. At scale 2 that edge
        // then stays put and the centre moves 50 to the right.
        if (isArranged || Stretches(axis))
            pivotInParent[axis] += localPivot[axis] * fit;
        else if (anchor[axis] != 0.5f)
            pivotInParent[axis] += (anchor[axis] - 0.5f) * ExtentOfParent(Parent(), axis);
    }

    // Dropping the depth turns a rotation about the vertical into the narrowing of a flipping card.
    const Quat turn = GetEntity().LocalRotation();
    glm::mat2 linear(glm::mat3_cast(given.degrees == 0 ? turn : Roll(given.degrees) * turn));
    linear[0] *= Scale().x * fit;
    linear[1] *= Scale().y * fit;
    // The shift leaves the effect's scale out, so an effect grows or shrinks the widget about its
    // centre, while its own scale works about the pivot.
    return {linear * effect.scale, pivotInParent - linear * localPivot};
}

Affine Widget::ToCanvas() const
{
    const Widget* parent = Parent();
    if (!parent)
        return Affine{.shift = World::Use<Canvas>().Size() * 0.5f} * ToParent();
    // Arrange must run before ToParent, which reads the slot that it refreshes. The parent's
    // ToCanvas has by then arranged the levels above.
    const Affine outer = parent->ToCanvas();
    parent->Arrange();
    return outer * ToParent();
}

Vec2 Widget::CanvasPosition() const
{
    return ToCanvas()((pivot - 0.5f) * Size());
}

void Widget::SetCanvasPosition(Vec2 canvasPoint)
{
    const Widget* parent = Parent();
    const Affine outer = parent ? parent->ToCanvas() : Affine{};
    // Applying just the difference of the two points means that anchor, slot and effect need not
    // be undone. It also cancels the canvas's half size, so an identity will do when there is no
    // parent.
    position += outer.Undo(canvasPoint) - outer.Undo(CanvasPosition());
}

Tween Widget::MoveTo(Vec2 anchoredPosition, float duration)
{
    return Tweens::To(GetEntity(), std::bind_front(&Widget::Position, this),
                      std::bind_front(&Widget::SetPosition, this), anchoredPosition, duration);
}

Tween Widget::MoveOnCanvasTo(Vec2 canvasPoint, float duration)
{
    return Tweens::To(GetEntity(), std::bind_front(&Widget::CanvasPosition, this),
                      std::bind_front(&Widget::SetCanvasPosition, this), canvasPoint, duration);
}

Tween Widget::ResizeTo(Vec2 newSize, float duration)
{
    // SetSize makes both axes Fixed, so from the first step the widget no longer follows its
    // parent or content.
    return Tweens::To(GetEntity(), std::bind_front(&Widget::Size, this), std::bind_front(&Widget::SetSize, this),
                      newSize, duration);
}

Tween Widget::ScaleTo(float scale, float duration)
{
    return Tweens::ScaleTo(GetEntity(), Vec3(scale), duration);
}

Tween Widget::RotateTo(float degrees, float duration)
{
    return Tweens::To(GetEntity(), std::bind_front(&Widget::Rotation, this),
                      std::bind_front(&Widget::SetRotation, this), degrees, duration);
}

Tween Widget::FadeTo(float newAlpha, float duration)
{
    return Tweens::To(GetEntity(), std::bind_front(&Widget::Alpha, this), std::bind_front(&Widget::SetAlpha, this),
                      newAlpha, duration);
}

Tween Widget::TintTo(Color newColor, float duration)
{
    return Tweens::To(GetEntity(), std::bind_front(&Widget::GetColor, this), std::bind_front(&Widget::SetColor, this),
                      newColor, duration);
}

} // namespace Vantor::Engine

/*
 * Builds a button's icon and label from its layout node and animates it under the finger. OnPress
 * swaps the sprite, lowers the face and starts the squash; OnRelease undoes all three, and OnTap
 * fires the signal. isPressed links the first two, and the squash tween is the one animation that
 * writes effect.scale, replaced whenever a new one starts.
 */
#include "engine/ui/Button.h"

#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/Sprites.h"
#include "engine/ui/layout/Builder.h"
#include "engine/ui/layout/LayoutNode.h"

#include <fmt/format.h>

namespace Vantor::Engine {

namespace {

const Vec2 DefaultSize{360, 112};
/// The part of a button's size that its rim and lip take from the label.
const Vec2 Rim{48, 30};
constexpr float IconGap = 12;
/// How much lower the face of a pressed sprite is.
constexpr float PressDepth = 7;
/// A smaller button catches touches in a square of this size.
constexpr float MinTouchSize = 88;

} // namespace

void Button::Read(const LayoutNode& node)
{
    Image::Read(node);
    action = node.String("action");
    interactable = node.Flag("interactable", interactable);
    greysWhenOff = node.Flag("greyWhenOff", greysWhenOff);
    pressedScale = node.Number("squash", pressedScale);
    BuildFace(node);
}

// A labelName alone is enough to make a label, which code can then fill through Label(). The icon
// is built before the label, so it comes first among the row's children. Without an icon or a
// label there is no face, hence the null checks elsewhere.
void Button::BuildFace(const LayoutNode& node)
{
    const bool hasIcon = node.String("icon", "none") != "none";
    const bool hasLabel = node.Has("key") || node.Has("text") || node.Has("labelName");
    if (!hasIcon && !hasLabel)
        return;
    face = &BuildWidget(node.Part("row", "button.face", {{"facePos", "pos"}}), GetEntity());
    if (hasIcon) {
        const LayoutNode part =
            node.Part("image", "button.icon", {{"icon", "sprite"}, {"iconSize", "size"}, {"iconName", "name"}});
        icon = &static_cast<Image&>(BuildWidget(part, face->GetEntity()));
    }
    if (hasLabel) {
        const LayoutNode part = node.Part("text", "button.label",
                                          {{"key", "key"},
                                           {"text", "text"},
                                           {"fontSize", "fontSize"},
                                           {"labelColor", "color"},
                                           {"labelName", "name"}});
        label = &static_cast<Text&>(BuildWidget(part, face->GetEntity()));
    }
}

Text& Button::Label() const
{
    if (!label)
        throw DataError(fmt::format("the button \"{}\": expected a key, a text or a labelName", action));
    return *label;
}

Image& Button::Icon() const
{
    if (!icon)
        throw DataError(fmt::format("the button \"{}\": expected an icon", action));
    return *icon;
}

bool Button::OnPress(Vec2)
{
    // Returning true takes the press, so it is not offered to the parents. isPressed stays false,
    // which makes the later OnRelease do nothing.
    if (!interactable)
        return true;
    isPressed = true;
    pressedSprite = OwnSprite() ? World::Use<Sprites>().Find(OwnSprite()->name + "_pressed") : nullptr;
    if (face && pressedSprite)
        face->effect.offset.y = -PressDepth;
    Squash(pressedScale, 0.06f, Ease::OutQuad);
    return true;
}

void Button::OnRelease()
{
    // Tests isPressed rather than interactable, so a button switched off while held down still
    // springs back.
    if (!std::exchange(isPressed, false))
        return;
    if (face)
        face->effect.offset.y = 0;
    // A tap shorter than the squash still shows it.
    effect.scale = pressedScale;
    Squash(1, 0.2f, Ease::OutBack);
}

void Button::OnTap()
{
    if (interactable)
        clicked();
}

// The old tween is killed first, or two would write the scale at once. The new one starts from the
// current scale and has the button as its target, so it cannot outlive the captured this.
void Button::Squash(float scale, float duration, Ease ease)
{
    squash.Kill();
    squash = Tweens::Value(*this, effect.scale, scale, duration, [this](float value) { effect.scale = value; });
    squash.SetEase(ease);
}

// Shrinks the point instead of growing the button: at 44 units wide, x is halved, so a touch at 40
// is tested at 20. A size of zero would pull every point onto the origin, so it is refused first.
bool Button::Catches(Vec2 point) const
{
    const Vec2 size = Size();
    return size.x > 0 && size.y > 0 && Image::Catches(point * glm::min(size / MinTouchSize, Vec2(1)));
}

float Button::ContentExtent(int axis) const
{
    return OwnSprite() && !OwnSprite()->IsSliced() ? Image::ContentExtent(axis) : DefaultSize[axis];
}

// Leaves the label what the rim and a visible icon do not use. A 360 by 112 button with an icon 40
// wide gives it 360 - 48 - 40 - 12 = 260 by 82.
void Button::Arrange() const
{
    if (label)
        label->SetMaxSize(Size() - Rim - Vec2(icon && icon->IsActive() ? icon->Extent(0) + IconGap : 0, 0));
}

const Sprite* Button::ShownSprite() const
{
    // pressedSprite keeps its value after release, so isPressed has to be tested as well.
    return isPressed && pressedSprite ? pressedSprite : OwnSprite();
}

} // namespace Vantor::Engine

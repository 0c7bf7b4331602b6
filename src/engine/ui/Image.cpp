/*
 * Draws coloured boxes and sprites that can be partly filled, spun and given a shine. The layout
 * or the setters choose the sprite and its fill, ContentExtent offers the sprite's size to the
 * layout, and Draw puts FilledRect and PictureRect together. The filled part is what may be seen,
 * while the picture may reach beyond it and is then clipped.
 */
#include "engine/ui/Image.h"

#include "engine/scene/World.h"
#include "engine/ui/Shine.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/draw/Sprites.h"
#include "engine/ui/layout/LayoutNode.h"

#include <algorithm>

namespace Vantor::Engine {

void Box::Draw(Painter& painter) const
{
    painter.FillRect(LocalRect(), GetColor());
}

void Image::Read(const LayoutNode& node)
{
    Widget::Read(node);
    sprite = node.Picture("sprite", sprite);
    aspect = node.Choice("aspect", {"keep", "stretch", "cover"}, aspect);
    SetFill(node.Number("fill", fill));
    fillFrom = node.Choice("fillFrom", {"left", "right", "bottom", "top"}, fillFrom);
    if (node.Flag("shine", false))
        GetShine().Play();
    if (const float degreesPerSecond = node.Number("spin", 0); degreesPerSecond != 0) {
        // One full turn in the direction of the sign, repeated: -90 turns by -360 in 4 seconds.
        // Zero is excluded above because it would divide by zero.
        RotateTo(Rotation() + std::copysign(360.0f, degreesPerSecond), 360 / std::abs(degreesPerSecond))
            .SetEase(Ease::Linear)
            .SetLoops(Forever);
    }
}

void Image::SetSprite(std::string_view name)
{
    sprite = name.empty() ? nullptr : &World::Use<Sprites>().Get(name);
}

std::string_view Image::SpriteName() const
{
    return sprite ? sprite->name : std::string_view();
}

bool Image::HasSprite(std::string_view name)
{
    return World::Use<Sprites>().Find(name) != nullptr;
}

void Image::SetFill(float share)
{
    // Written so that NaN also ends up as 0.
    fill = share > 0 ? std::min(share, 1.0f) : 0;
}

Tween Image::FillTo(float share, float duration)
{
    return Tweens::To(GetEntity(), std::bind_front(&Image::Fill, this), std::bind_front(&Image::SetFill, this), share,
                      duration);
}

Shine& Image::GetShine()
{
    if (!shine)
        shine = &GetEntity().Add<Shine>();
    return *shine;
}

float Image::ContentExtent(int axis) const
{
    if (!sprite)
        return 0;
    const int other = 1 - axis;
    const bool followsOther = !sprite->IsSliced() && !FitsContent(other) && aspect == Aspect::Keep;
    // With the aspect kept, a 200 by 100 sprite in a box 300 wide asks for a height of 100 * 300 /
    // 200 = 150. Sliced sprites keep their own size here.
    return sprite->size[axis] * (followsOther ? Extent(other) / sprite->size[other] : 1);
}

Rect Image::FilledRect() const
{
    Rect rect = LocalRect();
    const int axis = fillFrom == Side::Left || fillFrom == Side::Right ? 0 : 1;
    // At a fill of 0.25, a width of 200 leaves 150 empty, which comes off the side opposite to
    // `fillFrom`.
    const float empty = rect.Size()[axis] * (1 - fill);
    if (fillFrom == Side::Left || fillFrom == Side::Bottom)
        rect.max[axis] -= empty;
    else
        rect.min[axis] += empty;
    return rect;
}

Rect Image::PictureRect(const Sprite& shown, const Rect& visible) const
{
    // A sliced bar keeps its round end while it empties.
    if (shown.IsSliced())
        return visible;
    if (aspect == Aspect::Stretch)
        return LocalRect();
    const Vec2 scales = Size() / shown.size;
    // For a 100 by 100 sprite in a 200 by 100 box the scales are 2 and 1: Keep takes 1 and fits
    // inside, Cover takes 2 and overflows.
    return CentredRect(shown.size *
                       (aspect == Aspect::Keep ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y)));
}

void Image::Draw(Painter& painter) const
{
    const Sprite* shown = ShownSprite();
    if (!shown || fill == 0)
        return;
    const Rect visible = FilledRect();
    const Rect rect = PictureRect(*shown, visible);
    const Vec2 previousSize = std::exchange(lastDrawnSize, Size());

    const Painter::Scope scope(painter);
    // A previous size of zero means that nothing was drawn before, which does not count as
    // resizing.
    if (previousSize != lastDrawnSize && previousSize != Vec2(0))
        painter.ExpectResizing();
    // A sliced sprite is already drawn into the visible part itself and needs no clip. The shine
    // is drawn in the same scope, so the clip holds for it too.
    if (!shown->IsSliced() && (fill < 1 || aspect == Aspect::Cover))
        painter.ClipTo(visible);
    painter.DrawSprite(*shown, rect, GetColor());
    if (shine)
        shine->Draw(painter, *shown, rect);
}

} // namespace Vantor::Engine

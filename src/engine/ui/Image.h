#pragma once

#include "engine/ui/Widget.h"

#include <string_view>

namespace Vantor::Engine {

class Shine;
struct Sprite;

/// A plain rectangle of its colour, clear until it is given one.
class Box : public Widget {
public:
    explicit Box(Entity& entity) : Widget(entity) { SetColor(Colors::Black.WithAlpha(0)); }

protected:
    void Draw(Painter& painter) const override;
};

/// A sprite, tinted by the widget's colour. Without a size it takes the sprite's own.
class Image : public Widget {
public:
    using Widget::Widget;

    void Read(const LayoutNode& node) override;

    /// An empty name shows nothing; an unknown one is a DataError, which HasSprite can foresee.
    void SetSprite(std::string_view name);
    std::string_view SpriteName() const;
    static bool HasSprite(std::string_view name);

    /// How much of it shows, from 0 to 1.
    float Fill() const { return fill; }
    void SetFill(float share);
    Tween FillTo(float share, float duration);

    /// Made on first use.
    Shine& GetShine();

protected:
    void Draw(Painter& painter) const override;
    float ContentExtent(int axis) const override;

    const Sprite* OwnSprite() const { return sprite; }
    virtual const Sprite* ShownSprite() const { return sprite; }

private:
    /// How a sprite that is not sliced meets a box of another shape.
    enum class Aspect { Keep, Stretch, Cover };
    enum class Side { Left, Right, Bottom, Top };

    Rect PictureRect(const Sprite& shown, const Rect& visible) const;
    Rect FilledRect() const;

    const Sprite* sprite = nullptr;
    Aspect aspect = Aspect::Keep;
    float fill = 1;
    Side fillFrom = Side::Left;
    Shine* shine = nullptr;
    mutable Vec2 lastDrawnSize{0};
};

} // namespace Vantor::Engine

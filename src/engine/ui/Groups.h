#pragma once

#include "engine/ui/Image.h"

namespace Vantor::Engine {

/// Lines up its active children, as a <row> from the left or a <column> from the top. Without a size it fits them.
/// Children that stretch along the line share what the others leave.
class Stack : public Image {
public:
    enum Direction { Horizontal, Vertical };

    Stack(Entity& entity, Direction direction) : Image(entity), along(direction) {}

    void Read(const LayoutNode& node) override;

    void SetSpacing(float units) { spacing = units; }
    void SetPadding(Insets newPadding) { padding = newPadding; }

protected:
    float ContentExtent(int axis) const override;
    float RoomFor(const Widget& child, int axis) const override;
    void Arrange() const override;

private:
    /// What the children need on one axis.
    struct Demand {
        float extent = 0;
        int stretchers = 0;
    };

    Demand DemandOn(int axis) const;

    int along;
    float spacing = 0;
    Insets padding;
    Vec2 alignment{0.5f};
};

/// Puts its active children into cells of one size, row by row from the top. Without a size it fits them.
class Grid : public Image {
public:
    using Image::Image;

    void Read(const LayoutNode& node) override;

    void SetColumns(int count);

protected:
    float ContentExtent(int axis) const override;
    float RoomFor(const Widget&, int axis) const override { return CellExtent(axis); }
    void Arrange() const override;

private:
    int ChildCount() const;
    float CellExtent(int axis) const;

    int columns = 3;
    /// Where it is zero, the largest child decides.
    Vec2 cell{0};
    Vec2 spacing{0};
    Insets padding;
    Vec2 alignment{0.5f};
};

} // namespace Vantor::Engine

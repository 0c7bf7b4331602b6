/*
 * Measures and places the children of lines and grids. Both classes answer ContentExtent with the
 * size that their children need and RoomFor with the space that a stretching child gets, and
 * Arrange then uses the same figures to place the children. Positions are offsets from the centre
 * of the group with y upwards, so columns and grid rows advance towards negative y.
 */
#include "engine/ui/Groups.h"

#include "engine/ui/layout/LayoutNode.h"

#include <algorithm>

namespace Vantor::Engine {

namespace {

/// The length of `count` cells with gaps between them.
float Span(int count, float cell, float gap)
{
    // Three cells of 100 with gaps of 10 take 3 * 110 - 10 = 320.
    return count > 0 ? static_cast<float>(count) * (cell + gap) - gap : 0;
}

} // namespace

void Stack::Read(const LayoutNode& node)
{
    Image::Read(node);
    spacing = node.Number("spacing", spacing);
    padding = node.Sides("padding", padding);
    alignment = node.Point("align", alignment);
}

// Along the line the extents add up, and across it the largest counts. A stretching child adds no
// extent, but the gap beside it is still counted.
Stack::Demand Stack::DemandOn(int axis) const
{
    Demand demand;
    int count = 0;
    ForEachArranged([&](const Widget& child) {
        ++count;
        if (child.Stretches(axis))
            ++demand.stretchers;
        else if (axis == along)
            demand.extent += child.Extent(axis);
        else
            demand.extent = std::max(demand.extent, child.Extent(axis));
    });
    if (axis == along)
        demand.extent += Span(count, 0, spacing);
    return demand;
}

float Stack::ContentExtent(int axis) const
{
    return DemandOn(axis).extent + padding.Total()[axis];
}

float Stack::RoomFor(const Widget&, int axis) const
{
    const float room = Extent(axis) - padding.Total()[axis];
    if (axis != along)
        return room;
    const Demand demand = DemandOn(axis);
    // With room for 500, fixed children and gaps of 220 and two stretchers, each stretcher gets
    // 140. The max keeps the divisor above zero.
    return (room - demand.extent) / static_cast<float>(std::max(demand.stretchers, 1));
}

void Stack::Arrange() const
{
    const int across = 1 - along;
    const float forwards = along == Horizontal ? 1 : -1;
    const Vec2 room = Size() - padding.Total();
    const Demand demand = DemandOn(along);
    // Stretchers use up the whole room, which leaves alignment along the line without effect.
    const float length = demand.stretchers > 0 ? room[along] : demand.extent;
    const float share = (room[along] - demand.extent) / static_cast<float>(std::max(demand.stretchers, 1));

    // The starting edge is the left one of a row or the top one of a column. A row of length 300
    // in a room of 500 with alignment 0 starts at -100 - 150 = -250.
    float edge = (alignment[along] - 0.5f) * (room[along] - length) - forwards * length / 2;
    ForEachArranged([&](const Widget& child) {
        const float extent = child.Stretches(along) ? share : child.Extent(along);
        Vec2 centre = padding.Shift();
        centre[along] += edge + forwards * extent / 2;
        if (!child.Stretches(across))
            centre[across] += (alignment[across] - 0.5f) * (room[across] - child.Extent(across));
        Place(child, {centre});
        edge += forwards * (extent + spacing);
    });
}

void Grid::Read(const LayoutNode& node)
{
    Image::Read(node);
    SetColumns(node.Integer("columns", columns));
    cell = node.Pair("cell", cell);
    spacing = node.Pair("spacing", spacing);
    padding = node.Sides("padding", padding);
    alignment = node.Point("align", alignment);
}

void Grid::SetColumns(int count)
{
    // The divisions by `columns` below rely on it being at least 1.
    columns = std::max(count, 1);
}

int Grid::ChildCount() const
{
    int count = 0;
    ForEachArranged([&](const Widget&) { ++count; });
    return count;
}

float Grid::CellExtent(int axis) const
{
    if (cell[axis] > 0)
        return cell[axis];
    float largest = 0;
    ForEachArranged([&](const Widget& child) {
        // A stretching child takes its room from the cell through RoomFor, so it has no say in the
        // cell's size.
        if (!child.Stretches(axis))
            largest = std::max(largest, child.Extent(axis));
    });
    return largest;
}

float Grid::ContentExtent(int axis) const
{
    const int count = ChildCount();
    // Seven children in three columns make 3 cells across and (7 + 2) / 3 = 3 rows.
    const int cells = axis == 0 ? std::min(count, columns) : (count + columns - 1) / columns;
    return Span(cells, CellExtent(axis), spacing[axis]) + padding.Total()[axis];
}

void Grid::Arrange() const
{
    const int count = ChildCount();
    const Vec2 cellSize{CellExtent(0), CellExtent(1)};
    const Vec2 room = Size() - padding.Total();
    const float height = Span((count + columns - 1) / columns, cellSize.y, spacing.y);

    int index = 0;
    ForEachArranged([&](const Widget& child) {
        const int row = index / columns, column = index++ % columns;
        // A last row that is not full is aligned by its own width: the seventh child of three
        // columns forms a block of one cell.
        const Vec2 block{Span(std::min(columns, count - row * columns), cellSize.x, spacing.x), height};
        const Vec2 fromCorner = Vec2(column, row) * (cellSize + spacing) + (cellSize - block) * 0.5f;
        Place(child, {padding.Shift() + (alignment - 0.5f) * (room - block) + fromCorner * Vec2(1, -1)});
    });
}

} // namespace Vantor::Engine

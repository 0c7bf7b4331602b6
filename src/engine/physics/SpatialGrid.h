#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

namespace Vantor::Engine {

/// Items sorted into the cells of the ground plane, made anew whenever they have moved. It stretches over wherever
/// they are. An Item has `Vec2 Centre()` and `float Reach()`: how far it extends from there along either axis.
template <class Item>
class SpatialGrid {
public:
    SpatialGrid() { cellStarts.reserve(MaxSide * MaxSide + 2); }

    /// Follow with Add for every item, then Sort.
    void Clear() { added.clear(); }
    void Add(const Item& item) { added.push_back(item); }

    void Sort()
    {
        Measure();
        cellStarts.assign(WideCell() + 2, 0);
        for (const Item& item : added)
            ++cellStarts[CellOf(item)];
        std::partial_sum(cellStarts.begin(), cellStarts.end(), cellStarts.begin());
        sorted.reserve(added.capacity());
        sorted.resize(added.size());
        for (auto item = added.rbegin(); item != added.rend(); ++item)
            sorted[--cellStarts[CellOf(*item)]] = *item;
    }

    std::span<Item> Items() { return sorted; }

    /// Visits every item that comes within `reach` of the point, and some that are a little further.
    template <class Visit>
    void ForEachNear(Vec2 point, float reach, Visit visit) const
    {
        if (sorted.empty())
            return;
        const auto visitCells = [&](std::size_t first, std::size_t last) {
            std::for_each(sorted.data() + cellStarts[first], sorted.data() + cellStarts[last + 1], visit);
        };
        const float span = reach + longestReach;
        if (area.Overlaps({point - span, point + span})) {
            const Coordinates low = CoordinatesOf(point - span);
            const Coordinates high = CoordinatesOf(point + span);
            for (std::size_t row = low.y; row <= high.y; ++row)
                visitCells(row * size.x + low.x, row * size.x + high.x);
        }
        visitCells(WideCell(), WideCell());
    }

private:
    using Coordinates = glm::uvec2;

    static constexpr float CellSize = 0.3f;
    static constexpr unsigned MaxSide = 64;
    /// Longer items are kept in a cell of their own that every search visits, so that they widen no search.
    static constexpr float WideReach = 0.6f;

    void Measure()
    {
        area = {};
        longestReach = 0;
        for (const Item& item : added) {
            if (item.Reach() <= WideReach) {
                area = {glm::min(area.min, item.Centre()), glm::max(area.max, item.Centre())};
                longestReach = std::max(longestReach, item.Reach());
            }
        }
        area = {area.min - CellSize, area.max + CellSize};
        size = Coordinates(glm::min(area.Size() / CellSize, Vec2(MaxSide)));
        cellsPerUnit = Vec2(size) / area.Size();
    }

    Coordinates CoordinatesOf(Vec2 point) const
    {
        // In this order a coordinate that is not a number becomes zero.
        return Coordinates(glm::min(glm::max(Vec2(0), (point - area.min) * cellsPerUnit), Vec2(size - 1u)));
    }

    std::size_t WideCell() const { return std::size_t{size.x} * size.y; }

    std::size_t CellOf(const Item& item) const
    {
        if (item.Reach() > WideReach)
            return WideCell();
        const Coordinates cell = CoordinatesOf(item.Centre());
        return cell.y * size.x + cell.x;
    }

    std::vector<Item> added;
    std::vector<Item> sorted;
    std::vector<std::uint32_t> cellStarts;
    Rect area;
    Coordinates size{1};
    Vec2 cellsPerUnit{1};
    float longestReach = 0;
};

} // namespace Vantor::Engine

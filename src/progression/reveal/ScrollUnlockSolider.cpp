/*
 * Holds one cell for each soldier kind and a single selected index. A press, a step or a snap of
 * the list ends in Select, which resets the cells and starts the reveal on the chosen one.
 */
#include "progression/reveal/ScrollUnlockSolider.h"

namespace Pellmark {

ScrollUnlockSolider::ScrollUnlockSolider(Entity& entity) : View(entity)
{
    for (int index = 0; index < std::ssize(SoldierKinds); ++index) {
        CardItem& cell = Spawn<CardItem>(entity);
        cell.pressed.Add(this, [this, index] { UpdateSelection(index); });
        cell.revealed.Add(this, [this, index] { cardRevealed(index); });
        cells.push_back(&cell);
    }
    scrollPositionController.snapped.Add(this, &ScrollUnlockSolider::Select);
}

void ScrollUnlockSolider::UpdateSelection(int index)
{
    if (index < 0 || index >= std::ssize(cells))
        return;
    scrollPositionController.ScrollTo(index, 0.4f);
    Select(index);
}

void ScrollUnlockSolider::Select(int index)
{
    // The signal needs a changed index, but the reveal below also replays when the same cell is
    // chosen again.
    if (std::exchange(selectedIndex, index) != index)
        onSelectedIndexChanged(index);
    for (int i = 0; i < std::ssize(cells); ++i)
        cells[static_cast<std::size_t>(i)]->SetInfo(i, i == index);
    cells[static_cast<std::size_t>(index)]->SetSelected();
}

} // namespace Pellmark

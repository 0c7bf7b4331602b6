#pragma once

#include "progression/reveal/CardItem.h"

namespace Pellmark {

/// A snapping list with a card for every kind, in the order they were unlocked.
class ScrollUnlockSolider : public View {
public:
    explicit ScrollUnlockSolider(Entity& entity);

    /// Scrolls to that cell and selects it. An index without a cell is ignored.
    void UpdateSelection(int index);
    void SelectNextCell() { UpdateSelection(selectedIndex + 1); }
    void SelectPrevCell() { UpdateSelection(selectedIndex - 1); }

    Signal<int> onSelectedIndexChanged;
    /// The card in the cell of that index has been turned over.
    Signal<int> cardRevealed;

private:
    void Select(int index);

    SnapList& scrollPositionController = Root<SnapList>();
    std::vector<CardItem*> cells;
    int selectedIndex = -1;
};

} // namespace Pellmark

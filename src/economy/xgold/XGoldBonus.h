#pragma once

#include "economy/xgold/XGoldOdds.h"
#include "engine/ui/Ui.h"
#include "framework/events/GameEvent.h"

#include <vector>

namespace Pellmark {

class XGoldItem;

/// The reel has begun to scroll.
struct XGoldSpinStartEvent : GameEvent {};

/// The result screen's reel: draws a multiplier for the reward, and scrolls until that cell is on its mark.
class XGoldBonus : public View {
public:
    explicit XGoldBonus(Entity& entity);

    /// Draws and labels at once, and scrolls half a second later unless it is switched off meanwhile.
    void SpinStart();
    void SpinStop() { IsSpinStart = false; }
    void SetColorGameOver(bool isWin);
    /// Winds the strip back.
    void SetXGoldPosition();
    /// Builds the strip anew.
    void Instantiate();

    XGoldOdds odds;
    bool IsSpinStart = false;
    /// Passes the multiplier that the reel stopped on.
    Signal<int> OnSpinFinised;

private:
    void OnUpdate(float dt) override;

    void LabelCells();
    void StartScrolling();
    void SlowDown(float distanceLeft);
    void Land();

    Image& Bg = Find<Image>("Bg");
    Widget& parentXGoldItem = Find("parentXGoldItem");
    Widget& centerPos = Find("centerPos");
    Widget& fxWin = Find("fxWin");

    std::vector<XGoldItem*> xgoldItemList;
    XGoldType xGoldType = XGoldType::X1;
    bool IsWin = false;
    /// How many cells have still to pass the mark.
    int cellsToGo = 0;
};

} // namespace Pellmark

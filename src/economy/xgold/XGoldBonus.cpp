/*
 * Spins a strip of cells past a mark and reports the multiplier it stops on. SpinStart() settles
 * the outcome and writes it on the centre cell, so the scrolling that OnUpdate() then drives is
 * pure show. SlowDown() shapes the motion until that cell is near the mark, and Land() puts it
 * there exactly and fires OnSpinFinised. The cells then stay put, so SetXGoldPosition() has to
 * wind them back before another spin.
 */
#include "economy/xgold/XGoldBonus.h"

#include "economy/xgold/XGoldItem.h"
#include "framework/events/EventManager.h"
#include "framework/utils/ColorUtils.h"

#include <cmath>

namespace Pellmark {

namespace {

constexpr std::size_t CellCount = 15;
/// The cell that ends on the mark. Its two neighbours show the other outcomes.
constexpr std::size_t CentreCell = CellCount - 2;
constexpr float CellPitch = 70;
constexpr float StopTolerance = 10;

// Cell 0 starts at 67 and the others below it; the centre cell, 13, starts at 67 - 70 * 13 = -843.
constexpr float StartRow(std::size_t cell)
{
    return 67 - CellPitch * static_cast<float>(cell);
}

static_assert(StartRow(CentreCell) < -StopTolerance, "the reel stops when its centre cell has risen to the mark");

void Label(XGoldItem& cell, XGoldType type)
{
    constexpr std::array Tints{ColorUtils::Red, Color{1, 0.7333f, 0.0314f, 1}, Color{0.3137f, 0.8588f, 0.5451f, 1}};
    const std::string label = fmt::format("x{}", XGoldOdds::Multiplier(type));
    cell.SetInfo(type, label);
    cell.SetText(label, Tints[static_cast<std::size_t>(type)]);
}

void Punch(Widget& widget, float scale, float duration)
{
    widget.KillTweens();
    widget.SetScale(scale);
    widget.ScaleTo(1, duration).SetEase(Ease::OutBack);
}

} // namespace

XGoldBonus::XGoldBonus(Entity& entity) : View(entity)
{
    Instantiate();
}

void XGoldBonus::Instantiate()
{
    // Emptying the list here keeps no pointer to a destroyed cell and lets the loop below build a
    // full strip.
    for (XGoldItem* cell : std::exchange(xgoldItemList, {}))
        cell->GetEntity().Destroy();
    while (xgoldItemList.size() < CellCount)
        xgoldItemList.push_back(&Spawn<XGoldItem>(parentXGoldItem));
    SetXGoldPosition();
}

void XGoldBonus::SetXGoldPosition()
{
    for (std::size_t i = 0; i < xgoldItemList.size(); ++i)
        xgoldItemList[i]->SetRectPosition(0, StartRow(i));
    parentXGoldItem.SetPosition({0, 0});
    fxWin.SetActive(false);
}

void XGoldBonus::SetColorGameOver(bool isWin)
{
    IsWin = isWin;
    Bg.SetSprite(isWin ? "meters/reel" : "meters/reel_lose");
}

void XGoldBonus::SpinStart()
{
    IsSpinStart = false;
    xGoldType = odds.Draw();
    LabelCells();
    After(0.5f, {this, &XGoldBonus::StartScrolling});
}

void XGoldBonus::LabelCells()
{
    using enum XGoldType;
    for (std::size_t i = 0; i < xgoldItemList.size(); ++i)
        Label(*xgoldItemList[i], static_cast<XGoldType>(i % 3));

    // Drawing X2 puts X1 above and X3 below before the possible swap, so the three cells at the
    // mark show three different outcomes.
    XGoldType above = xGoldType == X2 ? X1 : X2;
    XGoldType below = xGoldType == X3 ? X1 : X3;
    if (Random::Rules().Range(0, 2) == 1)
        std::swap(above, below);
    Label(*xgoldItemList[CentreCell - 1], above);
    Label(*xgoldItemList[CentreCell], xGoldType);
    Label(*xgoldItemList[CentreCell + 1], below);
}

void XGoldBonus::StartScrolling()
{
    IsSpinStart = true;
    EventManager::Instance().Raise(XGoldSpinStartEvent{});
}

void XGoldBonus::OnUpdate(float dt)
{
    if (!IsSpinStart)
        return;
    for (XGoldItem* cell : xgoldItemList)
        cell->Scroll(dt);

    const float distanceLeft = centerPos.Position().y - xgoldItemList[CentreCell]->Height();
    if (distanceLeft > StopTolerance)
        SlowDown(distanceLeft);
    else
        Land();
}

/// The cells rise evenly. Shifting the strip that carries them makes it seem to start fast and tick to a halt.
void XGoldBonus::SlowDown(float distanceLeft)
{
    // With the mark at 0 the centre cell has 843 to go. Halfway, at 421.5, it seems to have 421.5
    // * 421.5 / 843 = 210.75 left, so the strip is shifted up by the other 210.75, and cellsLeft
    // is 3.
    const float seemsLeft = distanceLeft * distanceLeft / -StartRow(CentreCell);
    parentXGoldItem.SetPosition({0, distanceLeft - seemsLeft});

    const int cellsLeft = static_cast<int>(std::lround(seemsLeft / CellPitch));
    if (std::exchange(cellsToGo, cellsLeft) != cellsLeft)
        Punch(centerPos, 1.06f, 0.1f);
}

void XGoldBonus::Land()
{
    // Scrolling stops a little short of the mark or past it, so the cells are placed anew from
    // their start rows: the centre cell on the mark, its neighbours 70 away.
    const float travel = centerPos.Position().y - StartRow(CentreCell);
    for (std::size_t i = 0; i < xgoldItemList.size(); ++i)
        xgoldItemList[i]->SetRectPosition(0, StartRow(i) + travel);
    parentXGoldItem.SetPosition({0, 0});
    Punch(xgoldItemList[CentreCell]->Root(), 1.7f, 0.4f);

    if (IsWin)
        After(0.12f, {this, [this] { fxWin.SetActive(true); }});
    // Cleared before the signal, so that a listener already finds the reel stopped.
    IsSpinStart = false;
    OnSpinFinised(XGoldOdds::Multiplier(xGoldType));
}

} // namespace Pellmark

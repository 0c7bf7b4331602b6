/*
 * Settles a reroll's outcome up front, then slides a column of percent cells until the centre one
 * meets its mark. SpinStart winds the reel back, draws the outcome and launches CoSpin, which
 * moves the cells frame by frame, snaps them into place, writes the outcome on them and raises it
 * as an event.
 */
#include "progression/talents/RerollSpin.h"

#include "framework/events/EventManager.h"
#include "progression/talents/TalentData.h"
#include "progression/talents/TalentLook.h"
#include "shell/core/GameManager.h"

namespace Pellmark {

namespace {

constexpr float FirstCellHeight = 100;
constexpr float CellPitch = 80;
constexpr float UnitsPerSecond = 1000;
/// This near to its mark, the centre cell snaps onto it.
constexpr float SnapDistance = 100;

} // namespace

void RerollItem::SetPercent(int percent)
{
    percentTxt.SetText(TalentLook::Percent(percent));
}

void RerollItem::SetIcon(UpdateTalentType stat)
{
    icon.SetSprite(TalentLook::StatIcon(stat));
}

RerollSpin::RerollSpin(Entity& entity) : View(entity)
{
    SetPositionInit();
    // The centre is the third cell from the end, so four cells give it index 1 and a neighbour on
    // both sides. The size is tested first because DistanceToMark indexes that cell.
    if (rerollItemList.size() < ReelPercents.size() || DistanceToMark() <= 0)
        throw DataError("ui/talents/RerollPanel.xml: expected enough cells for the centre one to start below its mark");
}

void RerollSpin::SpinStart(int talentTypeIndex, float delay)
{
    SetPositionInit();
    const RerollData& drawn = Manager().talent2InfoData->RandomPercent();
    outcome = {.TalentTypeIndex = talentTypeIndex, .Fake = drawn.Fake, .Real = drawn.Real};
    spin = StartRoutine(CoSpin(delay));
}

void RerollSpin::SetPositionInit()
{
    // An older routine must stop first, or it would go on moving the cells just wound back.
    spin.Stop();
    for (std::size_t i = 0; i < rerollItemList.size(); ++i) {
        // Cell 0 sits at 100, cell 1 at 20, cell 2 at -60. The percents repeat after four cells.
        rerollItemList[i]->Root().SetPosition({0, FirstCellHeight - CellPitch * static_cast<float>(i)});
        rerollItemList[i]->SetPercent(ReelPercents[i % ReelPercents.size()]);
    }
}

void RerollSpin::SetIconRerollSpin(UpdateTalentType stat)
{
    for (RerollItem* cell : rerollItemList)
        cell->SetIcon(stat);
}

Routine RerollSpin::CoSpin(float delay)
{
    co_await Seconds(delay);
    while (DistanceToMark() > SnapDistance) {
        MoveCells(UnitsPerSecond * World::Time().delta);
        co_await NextFrame{};
    }
    // The remainder may be negative after a slow frame: with 110 left, a 0.2 s frame moves 200,
    // and this step goes back 90.
    MoveCells(DistanceToMark());
    ShowOutcome();
    EventManager::Instance().Raise(outcome);
}

void RerollSpin::ShowOutcome()
{
    // The neighbours are the best two of the others.
    std::vector<int> others(ReelPercents.rbegin(), ReelPercents.rend());
    // Reversed, the percents run 15, 10, 5, 3. An outcome of 10 leaves 15 and 5 for the
    // neighbours.
    std::erase(others, outcome.Fake);
    rerollItemList[CentreIndex() - 1]->SetPercent(others[0]);
    rerollItemList[CentreIndex()]->SetPercent(outcome.Fake);
    rerollItemList[CentreIndex() + 1]->SetPercent(others[1]);
}

void RerollSpin::MoveCells(float distance)
{
    for (RerollItem* cell : rerollItemList)
        cell->Root().SetPosition(cell->Root().Position() + Vec2(0, distance));
}

float RerollSpin::DistanceToMark() const
{
    return centerPos.Position().y - rerollItemList[CentreIndex()]->Root().Position().y;
}

} // namespace Pellmark

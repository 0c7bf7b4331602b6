#pragma once

#include "engine/ui/Ui.h"
#include "progression/talents/TalentEvents.h"

namespace Pellmark {

/// One cell of the reel.
class RerollItem : public View {
public:
    using View::View;

    void SetPercent(int percent);
    void SetIcon(UpdateTalentType stat);

private:
    Text& percentTxt = Find<Text>("percentTxt");
    Image& icon = Find<Image>("icon");
};

/// The reel of percents. It always travels the same way, and its last cells take the outcome as it stops.
class RerollSpin : public View {
public:
    explicit RerollSpin(Entity& entity);

    /// Draws the outcome now, and starts moving after the delay.
    void SpinStart(int talentTypeIndex, float delay);
    /// Stops the reel without an outcome, and winds it back.
    void SetPositionInit();
    void SetIconRerollSpin(UpdateTalentType stat);

    bool IsSpinning() const { return spin.IsRunning(); }
    /// Of the spin that is running, or else of the last.
    const RerollSpinCompleteEvent& Outcome() const { return outcome; }

private:
    Routine CoSpin(float delay);
    void ShowOutcome();
    void MoveCells(float distance);
    float DistanceToMark() const;
    std::size_t CentreIndex() const { return rerollItemList.size() - 3; }

    std::vector<RerollItem*> rerollItemList = MountAll<RerollItem>("RerollItem");
    Widget& centerPos = Find("centerPos");

    RerollSpinCompleteEvent outcome;
    RoutineHandle spin;
};

} // namespace Pellmark

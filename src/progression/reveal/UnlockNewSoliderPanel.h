#pragma once

#include "progression/reveal/ScrollUnlockSolider.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ConfettiBurst.h"

namespace Pellmark {

/// Announces a new kind: the collection of cards scrolls to the newest one, which turns over.
class UnlockNewSoliderPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "cards/UnlockNewSoliderPanel";

    explicit UnlockNewSoliderPanel(Entity& entity);

    /// Joins the pop-up queue.
    void SetInfo(SoldierType type);
    /// Selects the newest kind.
    void Next();

private:
    void OnStart() override { scrollUnlockSolider.UpdateSelection(0); }
    void OnInAnimationStart() override;
    void OnOutAnimationFinish() override;

    Routine CoAnnounce();
    void OnCardRevealed(int index);
    void Click();

    ScrollUnlockSolider& scrollUnlockSolider = Mount<ScrollUnlockSolider>("scrollUnlockSolider");
    Widget& btnClickGo = Find("btnClickGo");
    Text& collectedTxt = Find<Text>("collectedTxt");
    ConfettiBurst& confetti = Mount<ConfettiBurst>("confetti");
};

} // namespace Pellmark

#pragma once

#include "shell/tutorial/TutorialStep.h"
#include "shell/ui/BaseUI.h"

#include <vector>

namespace Vantor::Core::Runtime {
class GuideMask;
} // namespace Vantor::Core::Runtime

namespace Pellmark {

/// Runs the authored tutorials over the home screen and the first battle: it dims all but the control to press,
/// points at it with a hand and an arrow, explains it in a bubble, and moves on as features report taps.
/// Progress is kept in the profile, so each tutorial runs to its end once; one that is interrupted starts again.
class TutorialController : public BaseUI {
public:
    static constexpr std::string_view Layout = "tutorial/TutorialController";

    explicit TutorialController(Entity& entity);

    /// Starts the tutorial that is due, on the home screen and when none runs. True when one started.
    bool CheckStartTutorial();
    /// Shows the current step if that is what it waits for.
    void StartTutorialStep(TutorialStartTrigger trigger);
    /// Ends the current step if that is what it waits for.
    void CheckFinishTutorialStep(TutorialFinishTrigger trigger);

    /// The condition of the gem-troop tutorial; the argument is not used.
    bool IsGemEnough(int value) const;

    bool IsTutorial() const { return isTutorial; }
    /// A step is on screen, with the mask up.
    bool IsShowingStep() const { return isTutorial && shownStep == stepIndex; }
    /// Where the mask's hole is, when a step is on screen.
    const Widget* Focus() const;

    // What steps run as they start or finish.
    void StartStep1();
    void FinishStep1();
    void StartMergeTut() {}
    void FinishMergeTut();
    void SetFocusShopBut();
    void SetShopGemTroopPos();
    void ShopGemTroopFinish();

    /// Drags the hand from one point of the canvas to another, over and over.
    Routine CoPlayHandAnim(Vec2 startPos, Vec2 endPos);

    /// Off, no tutorial starts.
    bool showTutorial = true;

private:
    void OnStart() override;
    void OnLateUpdate(float dt) override;

    Routine CoCheckAtStart();
    Routine CheckStartTutorialStep(TutorialStartTrigger trigger);
    Routine CoSelfFinish();
    Routine CoFocusGemTroopCard(int run, int index);

    void StartTutorial(std::vector<TutorialStep> steps, TutorialType type);
    void ShowStep(const TutorialStep& step);
    void FinishStep();
    /// Lets go of a tutorial that can no longer go on; it starts again from its first step at the next check.
    void GiveUp();
    void ClearPointers();
    void PointTail(const Widget* target, float flip);
    void RunActions(const std::vector<TutorialAction>& actions);

    bool IsOnHomeScreen() const;
    bool IsCurrent(int run, int index) const { return isTutorial && run == runId && index == stepIndex; }
    Widget* Resolve(TutorialTarget target) const;
    /// A touch at its centre would reach it, whatever the mask does.
    bool CanPress(const Widget& widget);

    GuideMask& guildMask;
    Widget& tutObjects = Find("tutObjects");
    Widget& handTrans = Find("handTrans");
    Widget& arrowTrans = Find("arrowTrans");
    Widget& arrowTip = Find("arrowTip");
    Widget& textBubble = Find("textBubble");
    Text& tutorialTxt = Find<Text>("tutorialTxt");
    Widget& bubbleTail = Find("bubbleTail");
    Widget& mergeArrowGo = Find("mergeArrowGo");

    const TutorialConfig config;
    std::vector<TutorialStep> stepList;
    int stepIndex = 0;
    /// The step whose mask is up, or -1.
    int shownStep = -1;
    bool isTutorial = false;
    TutorialType tutorialType = TutorialType::ByWave;
    /// The wave count that a wave tutorial belongs to.
    int tutorialWave = 0;
    /// Tells one run of a tutorial from the next, so that a late wait of an old one shows nothing.
    int runId = 0;
    /// How long the control of the step on screen has been out of reach.
    float outOfReachSeconds = 0;

    RoutineHandle selfFinish;
    RoutineHandle handDelay;
    RoutineHandle pointDelay;
    RoutineHandle handSeq;
};

} // namespace Pellmark

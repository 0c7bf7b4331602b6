/*
 * Picks the tutorial that is due and walks its steps one at a time over the live panels.
 * CheckStartTutorial hands a copy of the steps to StartTutorial; each step then passes through
 * CheckStartTutorialStep, which runs its actions and polls until its control can be pressed, to
 * ShowStep, and FinishStep moves on or records the progress. runId and stepIndex together name the
 * step that a delayed routine belongs to, and IsCurrent turns away one that comes back late.
 * shownStep tells a step on screen from one still waiting, which decides whether OnLateUpdate
 * watches the control and whether CheckStartTutorial may start over.
 */
#include "shell/tutorial/TutorialController.h"

#include "battle/hud/InBattleBottomUIPanel.h"
#include "battle/hud/LuckyBar.h"
#include "economy/daily/DailyRewardPanel.h"
#include "economy/shop/ShopUIPanel.h"
#include "engine/assets/Json.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "framework/tutorial/GuideMask.h"
#include "framework/utils/DeviceUtils.h"
#include "shell/core/GameController.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "shell/data/RemoteValues.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

constexpr float FirstCheckSeconds = 1.1f;
constexpr float ObjectsOverBanner = 135;
constexpr float ObjectsWithoutBanner = 10;
constexpr float TabletScale = 0.7f;
// Runs from the call that opens the shop. A step authored without a focus stays unseen for this
// long, as CheckStartTutorialStep finds nothing to press.
constexpr float GemTroopFocusDelay = 0.3f;
/// A control that has gone from under the hole for this long gives the tutorial up.
constexpr float GraceOutOfReach = 1;
// A waiting step looks for its control this often, so it may appear up to this much after the
// control comes within reach.
constexpr float PollSeconds = 0.1f;
/// How far the bubble's tail keeps from its rounded corners.
constexpr float TailInset = 70;
/// The tail tucks this far under the bubble's edge.
constexpr float TailOverlap = 8;
/// Turned over the bubble, where its rim is drawn the other way round.
constexpr float TailOverlapAbove = 16;

/// The hand's fingertip, and the tip of the arrow, sit on the point they show.
constexpr float PointerBob = 0.45f;

} // namespace

TutorialController::TutorialController(Entity& entity)
    : BaseUI(entity), guildMask(Find("maskHolder").GetEntity().CreateChild("guildMask").Add<GuideMask>()),
      config(Json::Load("data/tutorial.json").Get<TutorialConfig>())
{
}

void TutorialController::OnStart()
{
    guildMask.Init();
    // Read once, at the start: a later change of isShowBanner does not move the objects.
    tutObjects.SetPosition({tutObjects.Position().x, Remote().isShowBanner ? ObjectsOverBanner : ObjectsWithoutBanner});
    if (DeviceUtils::IsTablet())
        tutObjects.SetScale(TabletScale);
    ClearPointers();
    mergeArrowGo.SetActive(false);
    StartRoutine(CoCheckAtStart());
}

Routine TutorialController::CoCheckAtStart()
{
    co_await Seconds(FirstCheckSeconds);
    CheckStartTutorial();
}

// Starting

bool TutorialController::CheckStartTutorial()
{
    PlayerProfile& profile = Profile();
    const int waveCount = profile.WaveCount;
    // A tutorial that waits, unseen, for a control or a trigger that never came (a battle lost before the card was
    // tapped, a shop closed before its card was shown) starts again from its first step.
    if (isTutorial && shownStep < 0)
        GiveUp();
    // The finished wave bars the conditional tutorials too: with 3 finished and a WaveCount of 3,
    // nothing starts until WaveCount is 4.
    if (!showTutorial || isTutorial || !IsOnHomeScreen() || profile.FinishedTutWaveIndex() >= waveCount)
        return false;

    if (const auto wave = config.TutorialData.find(waveCount); wave != config.TutorialData.end()) {
        // A wave listed without steps starts nothing, and also keeps the conditional tutorials
        // below from being tried.
        if (wave->second.empty())
            return false;
        tutorialWave = waveCount;
        StartTutorial(wave->second, TutorialType::ByWave);
        return true;
    }

    // The index moves on by one as each conditional tutorial ends, so they run strictly in order:
    // the second is not looked at before the first is done. An index past the end means that none
    // is left. When a panel or a queued pop-up is in the way this returns without a retry, and a
    // later call has to check again.
    const int index = profile.ConditionalTutIndex();
    if (index < 0 || index >= std::ssize(config.conditionTutorials) || Ui().dailyRewardPanel->IsVisible() ||
        Ui().HasQueuedPopups())
        return false;
    const ConditionalTutorial& tutorial = config.conditionTutorials[static_cast<std::size_t>(index)];
    const bool holds = tutorial.condition == TutorialCondition::IsGemEnough && IsGemEnough(0);
    if (!holds || tutorial.tutorialSteps.empty())
        return false;
    StartTutorial(tutorial.tutorialSteps, TutorialType::ByCondition);
    return true;
}

void TutorialController::StartTutorial(std::vector<TutorialStep> steps, TutorialType type)
{
    // The steps are this run's own copy. SetFocusShopBut and CoFocusGemTroopCard write a new focus
    // into them, and a restart must find the authored values in config again.
    stepList = std::move(steps);
    stepIndex = 0;
    shownStep = -1;
    ++runId;
    isTutorial = true;
    tutorialType = type;
    Show();
    // The first step is deferred, and the run number is captured with it: if this run is given up
    // and another starts before the call comes, the old call does nothing. A first step with a
    // trigger other than StartLevel hides the root again and waits.
    After(0, {this, [this, run = runId] {
                  if (isTutorial && run == runId)
                      StartTutorialStep(TutorialStartTrigger::StartLevel);
              }});
}

bool TutorialController::IsGemEnough(int /*value*/) const
{
    // A balance equal to the price is enough.
    return Profile().Gem() >= Config().GemNormalSlotTroop;
}

bool TutorialController::IsOnHomeScreen() const
{
    return Controller().State == GameState::PreBattle && Ui().MainBottomUiPanel->IsVisible();
}

// Showing a step

void TutorialController::StartTutorialStep(TutorialStartTrigger trigger)
{
    StartRoutine(CheckStartTutorialStep(trigger));
}

Routine TutorialController::CheckStartTutorialStep(TutorialStartTrigger trigger)
{
    // Features may report triggers at any time, so a call with no tutorial running, or after the
    // last step, has to be harmless.
    if (!isTutorial || stepIndex >= std::ssize(stepList))
        co_return;
    // The list is indexed afresh after each wait and no reference is kept across one, because
    // StartTutorial may have replaced stepList meanwhile.
    const int run = runId;
    const int index = stepIndex;
    if (stepList[static_cast<std::size_t>(index)].startTrigger != trigger) {
        // It waits for its own trigger, with nothing on screen.
        Hide();
        co_return;
    }
    // The actions come before the wait, so whatever they open or hide has waitAtStartTime to
    // settle.
    RunActions(stepList[static_cast<std::size_t>(index)].startAction);
    if (stepList[static_cast<std::size_t>(index)].waitAtStartTime > 0)
        co_await Seconds(stepList[static_cast<std::size_t>(index)].waitAtStartTime);

    // A step that was finished, or a tutorial that was given up, during the wait is not shown. Nor is the mask put
    // up over a control that cannot be pressed now (a dialog covers it, its panel is on its way): the step waits.
    while (IsCurrent(run, index)) {
        // The focus is resolved on each pass, since an action may set it late. A step that waits
        // for a tap and has no focus yet keeps polling; one with another finish trigger is shown
        // without a focus.
        const TutorialStep& step = stepList[static_cast<std::size_t>(index)];
        const Widget* focus = Resolve(step.focusTrans);
        if (focus ? CanPress(*focus) : step.finishTrigger != TutorialFinishTrigger::ButtonClicked)
            break;
        co_await Seconds(PollSeconds);
    }
    if (!IsCurrent(run, index))
        co_return;
    ShowStep(stepList[static_cast<std::size_t>(index)]);
}

void TutorialController::ShowStep(const TutorialStep& step)
{
    Show();
    // Panels may have come to the front since the last step, and the mask has to lie over them.
    Root().BringToFront();
    Widget* const focus = Resolve(step.focusTrans);
    guildMask.Play(focus);
    // From here IsShowingStep holds, and OnLateUpdate starts to time the control; the count starts
    // from zero for each step.
    shownStep = stepIndex;
    outOfReachSeconds = 0;
    if (step.isFocusLuckyPoint)
        Ui().MainBottomUiPanel->luckyBar.luckyArrow.SetTutorial(true);
    // Locked only while the hole is over the card, so that a shop closed before then still scrolls.
    if (step.focusTrans == TutorialTarget::GemTroopCard)
        Ui().ShopPanel->SetScrollviewSwipe(false);

    // Stops pointers of an earlier step that are still delayed, as well as hiding those that are
    // up.
    ClearPointers();
    if (const Widget* target = Resolve(step.handTargetTrans)) {
        // The place is worked out now and captured, so the hand does not follow a control that
        // moves during handWaitTime or after it.
        const Vec2 place = target->CanvasRect().Centre() + step.handTargetOffset;
        handDelay =
            After(step.handWaitTime,
                  {this, [this, place] {
                       handTrans.SetCanvasPosition(place);
                       handTrans.SetActive(true);
                       // ClearPointers only hides the hand, so an endless pulse from an earlier
                       // step may still run. It is killed before the scale is reset, or two tweens
                       // would drive the same scale.
                       handTrans.KillTweens();
                       handTrans.SetScale(1);
                       handTrans.ScaleTo(0.85f, PointerBob).SetEase(Ease::InOutSine).SetLoops(Forever, LoopType::Yoyo);
                   }});
    }
    if (const Widget* target = Resolve(step.pointTargetTransform)) {
        // The arrow starts from the middle of the control's top edge, where the hand starts from
        // its centre.
        const Rect bounds = target->CanvasRect();
        const Vec2 place = Vec2(bounds.Centre().x, bounds.max.y) + step.pointTargetOffset;
        pointDelay =
            After(step.pointWaitTime,
                  {this, [this, place] {
                       arrowTrans.SetCanvasPosition(place);
                       arrowTrans.SetActive(true);
                       Widget& tip = arrowTip;
                       tip.KillTweens();
                       tip.SetPosition({0, 0});
                       tip.MoveTo({0, 24}, PointerBob).SetEase(Ease::InOutSine).SetLoops(Forever, LoopType::Yoyo);
                   }});
    }
    if (!step.text.empty()) {
        textBubble.SetActive(true);
        // With the control's lower edge at 600, that of tutObjects at 100, a textPos.y of -20 and
        // a bubble 200 high, y becomes 600 - 100 - 20 - 200 = 280. Without a focus a negative y is
        // used as it stands.
        Vec2 place{step.textPos.x, step.textPos.y};
        // A negative height hangs the bubble that far under the control, wherever the screen's shape puts it.
        if (place.y < 0 && focus)
            place.y = focus->CanvasRect().min.y - tutObjects.CanvasRect().min.y + place.y - textBubble.Size().y;
        textBubble.SetPosition(place);
        // The text takes the same flip as the bubble, so that the two mirrorings cancel and the
        // words still read forwards.
        const float flip = step.isFlipText ? -1.0f : 1.0f;
        textBubble.SetScale(Vec2(flip, 1));
        tutorialTxt.SetScale(Vec2(flip, 1));
        tutorialTxt.SetKey(step.text);
        PointTail(Resolve(step.focusTrans != TutorialTarget::None ? step.focusTrans : step.handTargetTrans), flip);
    }
    if (step.finishTrigger == TutorialFinishTrigger::None)
        selfFinish = StartRoutine(CoSelfFinish());
}

void TutorialController::PointTail(const Widget* target, float flip)
{
    // Under the bubble, or over it for a control above; and leaning towards the control.
    const Rect bubble = textBubble.CanvasRect();
    const bool isAbove = target && target->CanvasRect().Centre().y > bubble.Centre().y;
    // The lean is measured on the canvas but applied inside the bubble, so a flipped bubble needs
    // its sign turned.
    const float lean = target ? (target->CanvasRect().Centre().x - bubble.Centre().x) * flip : 0;
    // A bubble 400 wide lets the tail go 130 either way, so a control 200 to the right gets a lean
    // of 130. The bubble must be at least 140 wide, since std::clamp needs its low bound not to
    // exceed the high one.
    const float most = textBubble.Size().x / 2 - TailInset;
    bubbleTail.SetAnchor({0.5f, isAbove ? 1.0f : 0.0f});
    bubbleTail.SetPosition({std::clamp(lean, -most, most), isAbove ? -TailOverlapAbove : TailOverlap});
    bubbleTail.SetScale(Vec2(1, isAbove ? -1 : 1));
}

// FinishStep ends whatever step is current without asking, so any other path that ends this step
// has to stop this routine first.
Routine TutorialController::CoSelfFinish()
{
    co_await EndOfFrame{};
    FinishStep();
}

void TutorialController::ClearPointers()
{
    // The delays are stopped before the widgets are hidden; one left running would bring its
    // pointer back over a later step.
    handDelay.Stop();
    pointDelay.Stop();
    handTrans.SetActive(false);
    arrowTrans.SetActive(false);
    textBubble.SetActive(false);
}

// Finishing

void TutorialController::CheckFinishTutorialStep(TutorialFinishTrigger trigger)
{
    // A step counts as current even before it is shown, so a tap reported during its wait finishes
    // it unseen.
    if (!isTutorial || stepIndex >= std::ssize(stepList) ||
        stepList[static_cast<std::size_t>(stepIndex)].finishTrigger != trigger)
        return;
    // Otherwise the pending CoSelfFinish would go on to finish the next step as well.
    if (trigger == TutorialFinishTrigger::None)
        selfFinish.Stop();
    FinishStep();
}

void TutorialController::FinishStep()
{
    // A copy, because its finish actions are read at the very end, after calls that may have
    // changed stepList.
    const TutorialStep finished = stepList[static_cast<std::size_t>(stepIndex)];
    if (finished.isFocusLuckyPoint)
        Ui().MainBottomUiPanel->luckyBar.luckyArrow.SetTutorial(false);
    ClearPointers();
    // Between steps nothing is held back, so a wait never leaves the mask over a control that has gone.
    guildMask.Close();
    shownStep = -1;
    ++stepIndex;
    if (stepIndex < std::ssize(stepList)) {
        StartTutorialStep(TutorialStartTrigger::AfterPreviousStep);
    } else {
        if (tutorialType == TutorialType::ByCondition)
            Profile().SetConditionalTutIndex(Profile().ConditionalTutIndex() + 1);
        else
            Profile().SetFinishedTutWaveIndex(Profile().WaveCount);
        isTutorial = false;
        Hide();
    }
    // stepIndex has already moved on, so a finish action that sets a focus, such as
    // SetFocusShopBut, sets it on the following step. After the last step it changes nothing.
    RunActions(finished.finishAction);
}

void TutorialController::GiveUp()
{
    if (!isTutorial)
        return;
    isTutorial = false;
    // Makes every pending wait of this run stale. The profile is not touched, so the same tutorial
    // is still due.
    ++runId;
    shownStep = -1;
    selfFinish.Stop();
    ClearPointers();
    guildMask.Close();
    Hide();
    // Undo whatever the steps may have held back.
    Ui().MainBottomUiPanel->luckyBar.luckyArrow.SetTutorial(false);
    // These run whichever steps were reached; each sets a fixed state, so calling them when
    // nothing was held back does no harm.
    FinishStep1();
    ShopGemTroopFinish();
    FinishMergeTut();
}

void TutorialController::OnLateUpdate(float dt)
{
    if (!IsShowingStep())
        return;
    const Widget* focus = Focus();
    // A step without a focus is never given up here. One frame within reach clears the count, so
    // only an unbroken second out of reach ends the tutorial.
    if (!focus || CanPress(*focus)) {
        outOfReachSeconds = 0;
        return;
    }
    // The battle ended, a dialog came over it, or its panel went: nothing under the hole can be pressed.
    outOfReachSeconds += dt;
    if (outOfReachSeconds >= GraceOutOfReach)
        GiveUp();
}

const Widget* TutorialController::Focus() const
{
    return IsShowingStep() ? Resolve(stepList[static_cast<std::size_t>(stepIndex)].focusTrans) : nullptr;
}

bool TutorialController::CanPress(const Widget& widget)
{
    if (!widget.IsShown())
        return false;
    // The mask would take the touch itself, so it is put aside for the hit test and then returned
    // to the state it had, up or not.
    const bool wasUp = guildMask.IsActive();
    guildMask.SetActive(false);
    const bool reaches = World::Use<Canvas>().Reaches(widget.CanvasRect().Centre(), widget);
    guildMask.SetActive(wasUp);
    return reaches;
}

Widget* TutorialController::Resolve(TutorialTarget target) const
{
    const GamePanels& panels = Ui();
    MainBottomUIPanel& bottom = *panels.MainBottomUiPanel;
    switch (target) {
    case TutorialTarget::None:
        return nullptr;
    case TutorialTarget::Fight:
        return &bottom.fightBut;
    case TutorialTarget::LuckyMeter:
        return &bottom.luckyBar.Root();
    case TutorialTarget::ArmyCard:
        return &bottom.buyArmyButGo;
    case TutorialTarget::Upgrade:
        return &bottom.upgardeButGo;
    case TutorialTarget::Shop:
        return &bottom.shopButGo;
    case TutorialTarget::DeployCard:
        return panels.InBattleBottomUiPanel->FirstCard();
    case TutorialTarget::GemTroopCard:
        return &panels.ShopPanel->GetBuyNormalTroopRect();
    }
    return nullptr;
}

// What steps run

void TutorialController::RunActions(const std::vector<TutorialAction>& actions)
{
    for (const TutorialAction action : actions) {
        switch (action) {
        case TutorialAction::StartStep1:
            StartStep1();
            break;
        case TutorialAction::FinishStep1:
            FinishStep1();
            break;
        case TutorialAction::StartMergeTut:
            StartMergeTut();
            break;
        case TutorialAction::FinishMergeTut:
            FinishMergeTut();
            break;
        case TutorialAction::SetFocusShopBut:
            SetFocusShopBut();
            break;
        case TutorialAction::SetShopGemTroopPos:
            SetShopGemTroopPos();
            break;
        case TutorialAction::ShopGemTroopFinish:
            ShopGemTroopFinish();
            break;
        }
    }
}

void TutorialController::StartStep1()
{
    // The buttons stay hidden until FinishStep1, so authored steps have to use the two as a pair.
    Ui().MainBottomUiPanel->ShowBuyButtons(false);
}

void TutorialController::FinishStep1()
{
    Ui().MainBottomUiPanel->ShowBuyButtons(true);
}

void TutorialController::FinishMergeTut()
{
    mergeArrowGo.SetActive(false);
    // The tweens are killed before the scale is reset, as a live one would write over it.
    handSeq.Stop();
    handTrans.KillTweens();
    handTrans.SetScale(1);
}

void TutorialController::SetFocusShopBut()
{
    // The bound matters when this runs as the last step's finish action, with stepIndex already
    // equal to the size.
    if (stepIndex < std::ssize(stepList))
        stepList[static_cast<std::size_t>(stepIndex)].focusTrans = TutorialTarget::Shop;
}

void TutorialController::SetShopGemTroopPos()
{
    Ui().ShopPanel->Show(ShopPositionType::GemTroop);
    // The run and step are passed along, so that a focus arriving after the step has ended is
    // dropped.
    StartRoutine(CoFocusGemTroopCard(runId, stepIndex));
}

Routine TutorialController::CoFocusGemTroopCard(int run, int index)
{
    co_await Seconds(GemTroopFocusDelay);
    if (!IsCurrent(run, index))
        co_return;
    stepList[static_cast<std::size_t>(index)].focusTrans = TutorialTarget::GemTroopCard;
}

void TutorialController::ShopGemTroopFinish()
{
    Ui().ShopPanelV1->SetScrollviewSwipe(true);
    Ui().ShopPanelV2->SetScrollviewSwipe(true);
}

// One round takes 0.3 + 1 + 0.3 = 1.6 seconds, with the hand at 0.85 while it holds and drags. The
// loop has no end of its own, so whoever starts it must stop it.
Routine TutorialController::CoPlayHandAnim(Vec2 startPos, Vec2 endPos)
{
    mergeArrowGo.SetActive(true);
    co_await EndOfFrame{};
    for (;;) {
        handTrans.SetActive(true);
        handTrans.SetCanvasPosition(startPos);
        handTrans.SetScale(0.85f);
        co_await Seconds(0.3f);
        handTrans.MoveOnCanvasTo(endPos, 1);
        co_await Seconds(1);
        handTrans.SetScale(1);
        co_await Seconds(0.3f);
    }
}

} // namespace Pellmark

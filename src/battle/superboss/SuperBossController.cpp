/*
 * Moves the super boss through its timed phases and keeps the button on the home screen in step.
 * `CheckShowSuperBoss` starts or resumes the cycle, after which each finished countdown leads
 * through `CoNextPhase` to `EnterPhase`, which launches the next. A win cuts into this and goes
 * straight to the rest. State and remaining seconds live in `superBossProfile`, so a saved cycle
 * can be taken up again.
 */
#include "battle/superboss/SuperBossController.h"

#include "battle/superboss/SuperBossProfile.h"
#include "battle/superboss/SuperBossUI.h"
#include "engine/scene/Component.h"
#include "shell/core/GameController.h"
#include "shell/core/GameManager.h"
#include "shell/data/RemoteValues.h"
#include "shell/home/MainRightUIPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

SuperBossUI& Button()
{
    return Ui().MainRightPanel->superBoss;
}

} // namespace

SuperBossController::SuperBossController(GameController& gameController, GameManager& gameManager)
    : BaseModuleController(gameController, gameManager), superBossProfile(*gameManager.playerProfile->superBossProfile),
      isView(Remote().IsSuperBossView)
{
    countDownProcess.TimeUpdateCallback.Add(this, &SuperBossController::OnTimeUpdate);
    countDownProcess.TerminateCallback.Add(this, &SuperBossController::OnCountDownFinished);
}

const SuperBossConfig& SuperBossController::Settings() const
{
    return *gameManager.superBossConfig;
}

void SuperBossController::CheckShowSuperBoss()
{
    // Returns before `isRunning` is set, so a later call can still start the cycle. With a
    // `startWave` of 20, a wave count of 19 keeps the button off and 20 lets it start.
    if (!isView || Profile().WaveCount < Settings().startWave) {
        Button().SetInfo(SuperBossState::Off);
        return;
    }
    if (isRunning)
        return;
    isRunning = true;
    if (superBossProfile.State == SuperBossState::Off) {
        EnterPhase(SuperBossState::Coming, Settings().comingTime);
        return;
    }
    // Continues from the saved seconds; `EnterPhase` would give the phase its full length again.
    if (superBossProfile.CountDownRemainingTime > 0)
        StartCountDown(superBossProfile.CountDownRemainingTime);
    Button().SetInfo(superBossProfile.State);
}

void SuperBossController::WinSuperBoss()
{
    // The count is also the index that `GetBossData` takes, so this selects the next boss.
    ++superBossProfile.SuperBossCount;
    // The rest is part of the save that keeps the win's reward, or a restart before it begins would bring on the next
    // boss at once. Its countdown is started a frame later.
    superBossProfile.State = SuperBossState::WaitToShow;
    superBossProfile.CountDownRemainingTime = Settings().waitTIme;
    gameController.lastingRoutines.StartRoutine(CoRestAfterWin());
}

Routine SuperBossController::CoRestAfterWin()
{
    // Without this the countdown of the phase in which the boss was beaten would run on, and its
    // end would advance the cycle a second time.
    countDownProcess.Cancel();
    co_await EndOfFrame{};
    EnterPhase(SuperBossState::WaitToShow, Settings().waitTIme);
}

void SuperBossController::StartCountDown(int seconds)
{
    countDownProcess.SetInfo(seconds, 0);
    gameManager.processManager.LaunchProcess(countDownProcess);
}

void SuperBossController::OnTimeUpdate(int secondsLeft)
{
    // Kept in the profile on each update, so that a save holds the current remainder. The button
    // shows it only while the boss is coming or can be fought, not during the rest.
    superBossProfile.CountDownRemainingTime = std::max(0, secondsLeft);
    const SuperBossState state = superBossProfile.State;
    if (state == SuperBossState::Coming || state == SuperBossState::Leaving)
        Button().SetCountDownTxt(superBossProfile.CountDownRemainingTime);
}

// The next phase reuses the same `countDownProcess`, so it is launched a frame later and not from
// inside that process's own callback.
void SuperBossController::OnCountDownFinished()
{
    gameController.lastingRoutines.StartRoutine(CoNextPhase());
}

Routine SuperBossController::CoNextPhase()
{
    co_await EndOfFrame{};
    switch (superBossProfile.State) {
    case SuperBossState::Coming:
        EnterPhase(SuperBossState::Leaving, Settings().leavingTime);
        break;
    case SuperBossState::Leaving:
        EnterPhase(SuperBossState::WaitToShow, Settings().waitTIme);
        break;
    // Reached after the rest, which closes the circle. With the default times a full round takes
    // 600 + 300 + 300 = 1200 seconds.
    default:
        EnterPhase(SuperBossState::Coming, Settings().comingTime);
    }
}

void SuperBossController::EnterPhase(SuperBossState state, int seconds)
{
    // Set before the countdown starts, because `OnTimeUpdate` reads it to decide whether the
    // button shows the time.
    superBossProfile.State = state;
    StartCountDown(seconds);
    Button().SetInfo(state);
}

} // namespace Pellmark

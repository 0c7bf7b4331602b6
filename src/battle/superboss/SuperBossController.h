#pragma once

#include "battle/superboss/SuperBossData.h"
#include "engine/routine/Routine.h"
#include "framework/process/CountDownProcess.h"
#include "shell/core/BaseModuleController.h"

namespace Pellmark {

class SuperBossProfile;

/// Runs the super boss's cycle: it is coming, it can be fought until it leaves, it is gone a while, and it comes again.
/// The cycle's waits run on the GameController's lasting routines, which the end of a battle leaves alone.
class SuperBossController : public BaseModuleController {
public:
    SuperBossController(GameController& gameController, GameManager& gameManager);

    /// Starts the cycle, or takes up the saved one, once the player has won enough waves. Once a run.
    void CheckShowSuperBoss();
    /// The boss is beaten: the next fight is against the next one, after a pause.
    void WinSuperBoss();

    const SuperBossConfig& Settings() const;

    SuperBossProfile& superBossProfile;
    /// Read once, when the module is built.
    const bool isView;
    CountDownProcess countDownProcess;
    /// The cycle has been started in this run.
    bool isRunning = false;

private:
    void StartCountDown(int seconds);
    void OnTimeUpdate(int secondsLeft);
    void OnCountDownFinished();
    Routine CoNextPhase();
    Routine CoRestAfterWin();
    /// Moves on to that phase and counts it down.
    void EnterPhase(SuperBossState state, int seconds);
};

} // namespace Pellmark

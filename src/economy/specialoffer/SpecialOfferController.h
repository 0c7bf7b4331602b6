#pragma once

#include "framework/process/CountDownProcess.h"
#include "shell/core/BaseModuleController.h"

namespace Pellmark {

class SpecialOfferProfile;
struct IapPackageInfo;

/// Starts, times and ends the periods in which a special package can be taken.
class SpecialOfferController : public BaseModuleController {
public:
    SpecialOfferController(GameController& gameController, GameManager& gameManager);

    // Each tells whether it started a period.
    bool CheckSpecialOfferNewDay();
    /// After a win that finished a level, or after enough losses. The game must already have moved on.
    bool CheckStartSpecialOffer(bool isWin);

    /// At start-up, after the check for a new day: resumes the period, or without one turns to the next package.
    void CheckSpecialOfferStartGame();

    const IapPackageInfo& CurrentPackage() const;
    /// Ends the period. False when none runs, so that there is nothing to take.
    bool OnOfferTaken();

private:
    bool CanStart() const;
    void StartPeriod();
    void RunCountDown(int seconds);
    void OnTick(int seconds);
    void OnPeriodEnd();

    SpecialOfferProfile& profile;
    CountDownProcessPause countDownProgressPause;
};

} // namespace Pellmark

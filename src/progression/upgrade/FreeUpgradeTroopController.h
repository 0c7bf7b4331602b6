#pragma once

#include "framework/process/CountDownProcess.h"
#include "shell/core/BaseModuleController.h"
#include "shell/data/SoldierType.h"

namespace Pellmark {

class FreeUpgradeTroopProfile;

/// The timed free upgrade of the home screen's right bar: when an offer may start, how long it runs, and what it
/// grants. An offer starts only while something can be upgraded, and ends when its time is up or its upgrade is
/// granted.
class FreeUpgradeTroopController : public BaseModuleController {
public:
    FreeUpgradeTroopController(GameController& gameController, GameManager& gameManager);

    /// Starts an offer when one is due, and tells whether it did.
    bool CheckStartUpgradeEvent();
    bool IsEventShowing() const;
    /// True once ever: the first form's explanation is due.
    bool CheckShowPopup();
    /// Something can be upgraded in the form that the remote values choose.
    bool CanUpgrade();

    /// The first form's grant: a free upgrade of a drawn kind or the castle. False when the offer has ended.
    bool UpgradeSoldier();
    /// The second form's grant: one level for that card's kind. False when the offer has ended.
    bool UpgradeCard(SoldierType type);

    /// Draws the second form's two cards, which differ whenever two kinds can be upgraded.
    void RandomSoliderFreeUpgrade2();
    /// Draws them again when one is missing or its kind has reached the top level.
    void CheckInitSoliderType();
    int GetRandomFreeUpgradeSoldierRandomizerCount() const;

    /// Its tick gives the seconds left, and its end comes by time or after a grant.
    CountDownProcessPause& TimeCountDown() { return timeCountDown; }

    FreeUpgradeTroopProfile& profile;

private:
    void LaunchCountDown(int seconds);
    void OnTick(int seconds);
    void OnTermiated();
    void EndOffer();

    bool isView = false;
    int showStartWave = 0;
    int showWaveInterval = 0;
    int duration = 0;
    CountDownProcessPause timeCountDown;
};

/// The module that the GameController holds.
FreeUpgradeTroopController& FreeUpgrade();

} // namespace Pellmark

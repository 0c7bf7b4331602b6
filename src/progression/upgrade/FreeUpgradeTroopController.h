#pragma once

#include "framework/process/CountDownProcess.h"
#include "shell/core/BaseModuleController.h"
#include "shell/data/SoldierType.h"

#include <optional>

namespace Pellmark {

class FreeUpgradeTroopProfile;

/// The offer that stood when a video was asked for, which that video pays when it completes.
struct FreeUpgradeTicket {
    int offer = 0;
};

/// The timed free upgrade of the home screen's right bar: when an offer may start, how long it runs, and what it
/// grants. An offer starts only while something can be upgraded, and ends when its time is up or its upgrade is
/// granted. A video asked for while it stood pays it even when its time runs out during the video, and so does one
/// asked for from either form's pop-up, which stays open after that time.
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

    /// The offer that stands now, for a video to pay when it completes: on iPhone the game's time runs on while an
    /// advert plays, so the offer may run out before the end of a video that was started in time. Empty when no offer
    /// stands.
    std::optional<FreeUpgradeTicket> TicketForVideo() const;
    /// The offer that a pop-up of either form was opened for, while it is unpaid: the pop-up stays open when its time
    /// runs out, and still pays it, once. Empty once it has been paid.
    std::optional<FreeUpgradeTicket> TicketForPopup() const;
    /// The first form's grant: a free upgrade of a drawn kind or the castle. False when the ticket's offer has been
    /// paid already, or nothing is left to upgrade.
    bool UpgradeSoldier(FreeUpgradeTicket ticket);
    /// The second form's grant: one level for that card's kind. False as for UpgradeSoldier.
    bool UpgradeCard(FreeUpgradeTicket ticket, SoldierType type);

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
    /// True once for each offer, which then ends if it still stands.
    bool PayOffer(FreeUpgradeTicket ticket);

    bool isView = false;
    int showStartWave = 0;
    int showWaveInterval = 0;
    int duration = 0;
    CountDownProcessPause timeCountDown;
    /// The offers started in this run, and the last of them that was paid.
    int offersStarted = 0;
    int offerPaid = 0;
};

/// The module that the GameController holds.
FreeUpgradeTroopController& FreeUpgrade();

} // namespace Pellmark

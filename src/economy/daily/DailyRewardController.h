#pragma once

#include "engine/routine/Routine.h"
#include "framework/events/GameEvent.h"
#include "shell/core/BaseModuleController.h"

namespace Pellmark {

class DailyRewardProfile;

/// The new-day test has found that today's reward is gone.
struct RewardDailyEvent : GameEvent {
    bool IsClaim = false;
};

/// Decides whether a daily reward is due, and offers it at the start, after battles and on request.
class DailyRewardController : public BaseModuleController {
public:
    DailyRewardController(GameController& gameController, GameManager& gameManager);

    /// The new-day test. Once all tiles are taken, every new day brings the last one back.
    bool CheckDailyReward();

    Routine CoOfferAtStart();
    void CheckShowDaily();
    /// Shows the tiles, with or without one to claim. False while the player is too new for them.
    bool OpenOnRequest();

private:
    DailyRewardProfile& dailyRewardProfile;
};

} // namespace Pellmark

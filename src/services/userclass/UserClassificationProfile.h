#pragma once

#include "engine/core/Enums.h"
#include "framework/process/CountDownProcess.h"
#include "shell/profile/BaseModuleProfile.h"

#include <cstdint>

namespace Pellmark {

enum class UserType : std::uint8_t { FreeUser, VideoUser };

constexpr auto EnumNames(UserType)
{
    return std::array{"FreeUser", "VideoUser"};
}

/// Sorts the player, at the end of every block of play time, by the rewarded videos closed in it.
/// Switched off, it counts, saves and tracks nothing.
class UserClassificationProfile : public BaseModuleProfile {
public:
    UserClassificationProfile(PlayerProfile& baseProfile, bool isUserClassified, int blockTime, int requiredVideoCount);

    void Load() override;
    void Save() override;

    void AddVideoCount(int added);
    /// Only on the iPhone, where the game runs on behind an advert.
    void PauseCountDown(bool isPaused);

    UserType CurUserType = UserType::FreeUser;

private:
    void OnAdsStarted() { PauseCountDown(true); }
    void OnAdsClosed() { PauseCountDown(false); }
    void OnCountDownCompleted();
    void StartCountDown(int seconds);
    void TrackUserType() const;

    const bool isUserClassified;
    const int blockTime;
    const int requiredVideoCount;
    int videoCount = 0;
    CountDownProcessPause evaluateCountDown;
};

} // namespace Pellmark

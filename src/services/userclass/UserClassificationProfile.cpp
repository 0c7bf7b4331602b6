/*
 * Classes the player by the videos counted in each block of time. Load restores the class, the
 * count and the time left, and starts the countdown. When it ends, the count is held against the
 * required number, the class is reported, the count is cleared and the next block follows. Save
 * stores the countdown's current value, so a block carries on across sessions.
 */
#include "services/userclass/UserClassificationProfile.h"

#include "framework/events/EventManager.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "services/ads/AdsEvents.h"
#include "services/tracking/TrackingManager.h"
#include "shell/core/GameManager.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/Saved.h"

#include <algorithm>

namespace Pellmark {

using namespace PlayerPrefParameter;

namespace {

constexpr float SecondsBetweenBlocks = 0.1f;

} // namespace

// A negative blockTime becomes 0 and one above Saved::MaxCount is cut down to it;
// requiredVideoCount is taken as given.
UserClassificationProfile::UserClassificationProfile(PlayerProfile& baseProfile, bool isUserClassified, int blockTime,
                                                     int requiredVideoCount)
    : BaseModuleProfile(baseProfile), isUserClassified(isUserClassified),
      blockTime(std::clamp(blockTime, 0, Saved::MaxCount)), requiredVideoCount(requiredVideoCount)
{
    evaluateCountDown.TerminateCallback.Add(this, &UserClassificationProfile::OnCountDownCompleted);
    EventManager::Instance().AddListener<AdsStartEvent>(this, &UserClassificationProfile::OnAdsStarted);
    EventManager::Instance().AddListener<AdsCloseEvent>(this, &UserClassificationProfile::OnAdsClosed);
}

void UserClassificationProfile::Load()
{
    if (!isUserClassified)
        return;
    CurUserType = Saved::Enum(USER_CLASS_TYPE, UserType::VideoUser);
    // With no class stored yet, the starting VideoUser is reported now instead of at the end of
    // the first block.
    if (!Platform::Preferences().Has(USER_CLASS_TYPE))
        TrackUserType();

    videoCount = Saved::Int(USER_CLASS_VIDEO_COUNT);
    const int remaining = Saved::Int(USER_CLASS_REMAIN_TIME);
    // A block left with 40 seconds goes on from 40; a stored 0 or less starts a full block.
    const int start = remaining > 0 ? remaining : blockTime;
    Log::Info("---Start -- videoCount = {0} --- user type = {1}-- remainTime = {2} ---", videoCount,
              NameOf(CurUserType), start);
    StartCountDown(start);
}

void UserClassificationProfile::Save()
{
    // With classification off, nothing is written, so values stored earlier stay as they are.
    if (!isUserClassified)
        return;
    Saved::SetEnum(USER_CLASS_TYPE, CurUserType);
    Saved::SetInt(USER_CLASS_REMAIN_TIME, evaluateCountDown.Current);
    Saved::SetInt(USER_CLASS_VIDEO_COUNT, videoCount);
}

void UserClassificationProfile::AddVideoCount(int added)
{
    if (isUserClassified)
        videoCount += added;
}

void UserClassificationProfile::PauseCountDown(bool isPaused)
{
    if (isUserClassified && Platform::Device().Kind() == Platform::PlatformKind::IPhone)
        evaluateCountDown.Pause(isPaused);
}

void UserClassificationProfile::OnCountDownCompleted()
{
    // If 3 are required, 2 videos make a FreeUser and 3 a VideoUser.
    CurUserType = videoCount < requiredVideoCount ? UserType::FreeUser : UserType::VideoUser;
    Log::Info("Block ended with {} videos: {}", videoCount, NameOf(CurUserType));
    TrackUserType();
    videoCount = 0;
    // The pause lets the end callback return before the countdown is set again, and keeps blocks
    // apart even when blockTime is 0.
    Manager().After(SecondsBetweenBlocks, {this, [this] { StartCountDown(blockTime); }});
}

void UserClassificationProfile::StartCountDown(int seconds)
{
    evaluateCountDown.SetInfo(seconds, 0);
    Manager().processManager.LaunchProcess(evaluateCountDown);
}

void UserClassificationProfile::TrackUserType() const
{
    TrackingManager::TrackUserProperty(TrackingUserProperty::USER_TYPE, NameOf(CurUserType));
}

} // namespace Pellmark

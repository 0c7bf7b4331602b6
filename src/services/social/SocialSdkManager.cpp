/*
 * Starts the social kit when the component is created and keeps init callbacks in a list until the
 * kit is up. App events do not use that list but a timed wait, and the two achievement events go
 * straight to the kit.
 */
#include "services/social/SocialSdkManager.h"

#include "platform/Social.h"
#include "services/social/SocialSdk.h"

namespace Vantor::Tracking {

using Platform::Social;
using Platform::SocialService;

namespace {

constexpr float SecondsToWaitForSdk = 5;

} // namespace

void SocialSdkManager::OnCreate()
{
    // While Instance is set, a later component leaves it alone but still starts the kit.
    if (!Instance)
        Instance = this;
    SocialSdk::Start({this, &SocialSdkManager::RaiseInitCallback});
}

void SocialSdkManager::AddInitCallback(Engine::Callback<> action)
{
    if (Social().IsInitialised())
        action();
    else
        listInitCallback.push_back(std::move(action));
}

void SocialSdkManager::RaiseInitCallback()
{
    // Taking the list out first leaves it empty while the actions run, so none runs twice and an
    // addition cannot disturb the loop.
    for (const Engine::Callback<>& action : std::exchange(listInitCallback, {}))
        action();
}

void SocialSdkManager::LogAppEvent(std::string_view name, float value)
{
    LogWhenReady(name, value);
}

void SocialSdkManager::LogAppEvent(std::string_view name, std::string_view parameterName,
                                   std::string_view parameterValue)
{
    LogWhenReady({name, {{parameterName, parameterValue}}}, std::nullopt);
}

void SocialSdkManager::LogAchievementUnlocked()
{
    Social().LogAppEvent(SocialService::AchievementUnlockedEvent, std::nullopt, {});
}

void SocialSdkManager::LogAchievedLevel()
{
    Social().LogAppEvent(SocialService::LevelAchievedEvent, std::nullopt, {});
}

void SocialSdkManager::LogWhenReady(const TrackedEvent& event, std::optional<float> valueToSum)
{
    // The event is copied into the step, which may run seconds after the caller's own is gone.
    const auto step = [event, valueToSum] { Social().LogAppEvent(event.name, valueToSum, event.parameters); };
    SocialSdk::TryToLogEvent({this, step}, SecondsToWaitForSdk);
}

} // namespace Vantor::Tracking

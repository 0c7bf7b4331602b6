#pragma once

#include "engine/core/Signal.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Later.h"
#include "platform/Social.h"

#include <iosfwd>
#include <map>
#include <vector>

namespace Vantor::Platform {

/// One event as a service received it.
struct ReportedEvent {
    bool operator==(const ReportedEvent&) const = default;

    std::string name;
    std::vector<EventParameter> parameters;
    std::optional<float> valueToSum;
};

/// How a failing test shows what a service received, as `name {parameter = value, ...}`.
void PrintTo(const EventParameter& parameter, std::ostream* out);
void PrintTo(const ReportedEvent& event, std::ostream* out);

/// Keeps what it is told.
class ScriptedAnalytics final : public AnalyticsService {
public:
    void SetCollectionEnabled(bool isEnabled) override { isCollecting = isEnabled; }

    void LogEvent(std::string_view name, EventParameters parameters) override
    {
        if (isCollecting)
            events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
    }

    void SetUserProperty(std::string_view name, std::string_view value) override
    {
        userProperties[std::string(name)] = value;
    }

    void SetCurrentScreen(std::string_view name, std::string_view /*screenClass*/) override { screen = name; }

    bool isCollecting = true;
    std::vector<ReportedEvent> events;
    std::map<std::string, std::string> userProperties;
    std::string screen;
};

/// Keeps what it is told, and starts as slowly or as badly as its fields say.
class ScriptedSocial final : public SocialService, public Engine::Tracked {
public:
    void Initialise(Engine::Callback<> onFinished, Engine::Callback<bool> onGameShown) override
    {
        gameShown.Add(std::move(onGameShown));
        const auto finish = [this, onFinished] {
            isInitialised = canInitialise;
            onFinished();
        };
        AfterRealSeconds(initialiseSeconds, {this, finish});
    }

    bool IsInitialised() const override { return isInitialised; }
    void ActivateApp() override { ++activations; }

    void LogAppEvent(std::string_view name, std::optional<float> valueToSum, EventParameters parameters) override
    {
        events.push_back({std::string(name), {parameters.begin(), parameters.end()}, valueToSum});
    }

    bool canInitialise = true;
    float initialiseSeconds = 0;
    bool isInitialised = false;
    /// Call it to hide or show the game.
    Engine::Signal<bool> gameShown;

    int activations = 0;
    std::vector<ReportedEvent> events;
};

/// Consent flags to set by hand.
class ScriptedAttribution final : public AttributionService {
public:
    bool IsConsentRequired() const override { return isConsentRequired; }
    bool IsConsentGranted() const override { return isConsentGranted; }
    void GrantConsent() override { isConsentGranted = true; }
    void SendEvent(std::string_view name) override { events.emplace_back(name); }

    bool isConsentRequired = false;
    bool isConsentGranted = false;
    std::vector<std::string> events;
};

} // namespace Vantor::Platform

#pragma once

#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Social.h"

#include <filesystem>
#include <memory>

namespace Vantor::Platform {

class EventJournal;

/// Analytics that go no further than the journal.
class LocalAnalytics final : public AnalyticsService {
public:
    explicit LocalAnalytics(std::shared_ptr<EventJournal> journal) : journal(std::move(journal)) {}

    void SetCollectionEnabled(bool isEnabled) override { isCollecting = isEnabled; }
    void LogEvent(std::string_view name, EventParameters parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetCurrentScreen(std::string_view name, std::string_view screenClass) override;

private:
    std::shared_ptr<EventJournal> journal;
    bool isCollecting = true;
};

/// App events that go no further than the journal. It has no dialogs, so it never hides the game.
class LocalSocial final : public SocialService, public Engine::Tracked {
public:
    explicit LocalSocial(std::shared_ptr<EventJournal> journal) : journal(std::move(journal)) {}

    void Initialise(Engine::Callback<> onFinished, Engine::Callback<bool> onGameShown) override;
    bool IsInitialised() const override { return isInitialised; }
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum, EventParameters parameters) override;

private:
    std::shared_ptr<EventJournal> journal;
    bool isInitialised = false;
};

/// Attribution that goes no further than the journal, and so asks for no consent itself. Consent, once it is given,
/// is remembered as a file.
class LocalAttribution final : public AttributionService {
public:
    LocalAttribution(std::shared_ptr<EventJournal> journal, std::filesystem::path consentFile);

    bool IsConsentRequired() const override { return false; }
    bool IsConsentGranted() const override { return isGranted; }
    void GrantConsent() override;
    void SendEvent(std::string_view name) override;

private:
    std::shared_ptr<EventJournal> journal;
    std::filesystem::path consentFile;
    bool isGranted = false;
};

} // namespace Vantor::Platform

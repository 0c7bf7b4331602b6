/*
 * Answers questions about the device from public fields, which can be changed at any time, and
 * records requests in lists and counters without carrying them out.
 */
#pragma once

#include "platform/Device.h"

#include <vector>

namespace Vantor::Platform {

/// A device that is whatever its fields say, and notes what it is asked to do.
class ScriptedDevice final : public DeviceService {
public:
    ScriptedDevice()
    {
        // The member initialiser has already loaded the build settings, so these addresses replace
        // whatever was loaded.
        build.storePageUrl = "https://store.example/pellmark";
        build.privacyPageUrl = "https://pellmark.example/privacy";
    }

    PlatformKind Kind() const override { return kind; }
    SystemLanguage Language() const override { return language; }
    const BuildSettings& Build() const override { return build; }
    bool IsOnline() const override { return isOnline; }

    void Vibrate(std::span<const std::chrono::milliseconds> pattern, int /*repeat*/) override
    {
        // A span does not own its elements, so the pattern is copied to outlive the call. The
        // repeat argument is not recorded.
        vibrations.emplace_back(pattern.begin(), pattern.end());
    }

    // Only counts the call; the patterns noted in `vibrations` stay there.
    void CancelVibration() override { ++vibrationsCancelled; }
    void RequestReview() override { ++reviewRequests; }

    PlatformKind kind = PlatformKind::Android;
    SystemLanguage language = SystemLanguage::English;
    BuildSettings build = BuildSettings::Load();
    bool isOnline = true;

    std::vector<std::vector<std::chrono::milliseconds>> vibrations;
    int vibrationsCancelled = 0;
    std::vector<std::string> openedUrls;
    int reviewRequests = 0;

private:
    void OpenInBrowser(const std::string& url) override { openedUrls.push_back(url); }
};

} // namespace Vantor::Platform

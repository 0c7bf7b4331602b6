#pragma once

#include "platform/Device.h"

namespace Vantor::Platform {

/// A desktop computer that stands in for the given kind of device. It has no vibrator.
class DesktopDevice final : public DeviceService {
public:
    explicit DesktopDevice(PlatformKind kind) : kind(kind) {}

    PlatformKind Kind() const override { return kind; }
    SystemLanguage Language() const override;
    const BuildSettings& Build() const override { return build; }

    /// The house adverts need no network, and a request that does need one finds out for itself.
    bool IsOnline() const override { return true; }

    void Vibrate(std::span<const std::chrono::milliseconds> /*pattern*/, int /*repeat*/) override {}
    void CancelVibration() override {}
    void RequestReview() override { OpenUrl(build.storePageUrl); }

private:
    void OpenInBrowser(const std::string& url) override;

    PlatformKind kind;
    BuildSettings build = BuildSettings::Load();
};

} // namespace Vantor::Platform

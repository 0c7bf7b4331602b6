#pragma once

#include "platform/BuildSettings.h"
#include "platform/Services.h"

#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Vantor::Platform {

/// Which build of the game this one behaves as.
enum class PlatformKind { Android, IPhone, Editor };
constexpr auto EnumNames(PlatformKind)
{
    return std::array{"android", "iphone", "editor"};
}

enum class SystemLanguage { English, Chinese, ChineseSimplified, ChineseTraditional, Other };

/// Reads a language tag ("zh-TW") or a locale name ("zh_TW.UTF-8").
SystemLanguage LanguageFromTag(std::string_view tag);

/// The file:// address of a file, made absolute, with every byte outside the plain characters of a path escaped.
std::string FileUrl(const std::filesystem::path& file);

/// The machine the game runs on. Its screen is World::Use<Screen>().
class DeviceService : public Service {
public:
    virtual PlatformKind Kind() const = 0;
    virtual SystemLanguage Language() const = 0;
    virtual const BuildSettings& Build() const = 0;
    virtual bool IsOnline() const = 0;

    /// The pattern alternates rests and buzzes, a rest first. It repeats from the index `repeat`, or not at all for -1.
    virtual void Vibrate(std::span<const std::chrono::milliseconds> pattern, int repeat) = 0;
    virtual void CancelVibration() = 0;
    void VibrateFor(std::chrono::milliseconds length) { Vibrate(std::array{std::chrono::milliseconds(0), length}, -1); }

    /// Opens a web page in the browser. Anything but an http or https address is refused with a warning.
    void OpenUrl(std::string_view url);
    /// Opens a page that ships with the game, by its file:// address, as the desktop opens a local file.
    void OpenLocalPage(const std::filesystem::path& file);
    virtual void RequestReview() = 0;

    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
    int TargetFrameRate() const { return targetFrameRate; }

private:
    virtual void OpenInBrowser(const std::string& url) = 0;

    int targetFrameRate = 60;
};

} // namespace Vantor::Platform

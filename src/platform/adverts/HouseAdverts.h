#pragma once

#include "engine/core/Enums.h"
#include "platform/Adverts.h"

#include <cstdint>
#include <optional>

namespace Vantor::Platform {

/// Adverts for the game itself, which need no network and never run out. AdvertScreen draws them.
class HouseAdverts : public AdvertService, public Engine::Tracked {
public:
    static constexpr float RewardedSeconds = 5;
    static constexpr float InterstitialSeconds = 3;

    /// The full-screen advert that is playing.
    struct Playback {
        float SecondsLeft() const { return length - elapsed; }

        AdvertFormat format;
        float length = 0;
        float elapsed = 0;
    };

    void CreateViews() override;
    void Initialise(std::string_view sdkKey) override;
    void Load(const AdvertUnit& unit) override;
    bool IsReady(const AdvertUnit& unit) const override { return isLoaded[unit.format] && !playing; }
    void Show(const AdvertUnit& unit) override;

    void CreateBanner(const AdvertUnit&, Engine::Color background) override { bannerBackground = background; }
    void ShowBanner(const AdvertUnit&) override { isBannerWanted = true; }
    void HideBanner(const AdvertUnit&) override { isBannerWanted = false; }

    const std::optional<Playback>& Playing() const { return playing; }
    /// The banner's background while the banner shows.
    std::optional<Engine::Color> Banner() const { return isBannerWanted ? bannerBackground : std::nullopt; }

    /// The player's early close, which forfeits a reward.
    void Skip();

protected:
    Engine::EnumArray<AdvertFormat, bool> isLoaded{};

private:
    void Play();
    void PauseGame();
    void ResumeGame();

    std::optional<Playback> playing;
    bool isSkipped = false;
    /// The time scale to go back to, while an advert holds the game still.
    std::optional<float> heldTimeScale;
    std::optional<Engine::Color> bannerBackground;
    bool isBannerWanted = false;
};

} // namespace Vantor::Platform

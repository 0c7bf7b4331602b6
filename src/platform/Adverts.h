#pragma once

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "platform/AdvertFormat.h"
#include "platform/Services.h"

#include <string>
#include <string_view>

namespace Vantor::Platform {

/// One place for adverts, as the advert network knows it.
struct AdvertUnit {
    AdvertFormat format = AdvertFormat::Banner;
    std::string id;
};

/// The advert network. No notice is sent from inside one of these calls.
class AdvertService : public Service {
public:
    /// The banner's height at the bottom of the screen, in canvas units.
    static constexpr float BannerHeight = 110;

    /// Puts whatever draws the adverts on the canvas. The program calls it once, before the game starts.
    virtual void CreateViews() = 0;

    virtual void Initialise(std::string_view sdkKey) = 0;

    /// For the two full-screen formats. A load ends in `loaded` or `failedToLoad`, a show in `hidden` or
    /// `failedToDisplay`.
    virtual void Load(const AdvertUnit& unit) = 0;
    virtual bool IsReady(const AdvertUnit& unit) const = 0;
    virtual void Show(const AdvertUnit& unit) = 0;

    /// At the bottom centre, and hidden until it is shown.
    virtual void CreateBanner(const AdvertUnit& unit, Engine::Color background) = 0;
    virtual void ShowBanner(const AdvertUnit& unit) = 0;
    virtual void HideBanner(const AdvertUnit& unit) = 0;

    Engine::Signal<> initialised;
    Engine::Signal<AdvertFormat> loaded;
    Engine::Signal<AdvertFormat> failedToLoad;
    Engine::Signal<AdvertFormat> failedToDisplay;
    /// A rewarded video was watched to its end. Comes before its `hidden`.
    Engine::Signal<> rewardReceived;
    Engine::Signal<AdvertFormat> hidden;
};

} // namespace Vantor::Platform

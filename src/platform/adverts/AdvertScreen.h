#pragma once

#include "engine/ui/View.h"
#include "platform/adverts/HouseAdverts.h"

#include <vector>

namespace Vantor::Engine {
class Slider;
class Text;
} // namespace Vantor::Engine

namespace Vantor::Platform {

/// Draws the house adverts in front of everything else. It moves by the advert's own time, so it plays on while the
/// game stands still.
class AdvertScreen final : public Engine::View {
public:
    static constexpr std::string_view Layout = "adverts/AdvertScreen";

    /// On a canvas root of its own, which survives scene loads.
    static AdvertScreen& Create(HouseAdverts& adverts);

    AdvertScreen(Engine::Entity& entity, HouseAdverts& adverts);

private:
    void OnLateUpdate(float dt) override;
    void Open(AdvertFormat format);
    void Pose(const HouseAdverts::Playback& playback);

    HouseAdverts& adverts;
    Engine::Widget& banner;
    Engine::Widget& fullScreen;
    Engine::Widget& rays;
    Engine::Widget& logo;
    Engine::Widget& skipButton;
    Engine::Widget& rewardNote;
    Engine::Text& countdownTxt;
    Engine::Slider& progress;
    /// Shown in turn, one to an advert.
    std::vector<Engine::Widget*> posters;
    std::size_t nextPoster = 0;
    Engine::Widget* poster = nullptr;
};

} // namespace Vantor::Platform

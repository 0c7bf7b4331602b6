#include "platform/adverts/HouseAdverts.h"

#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform/Later.h"
#include "platform/LifeCycle.h"
#include "platform/adverts/AdvertScreen.h"

namespace Vantor::Platform {

using namespace Engine;

void HouseAdverts::CreateViews()
{
    AdvertScreen::Create(*this);
}

void HouseAdverts::Initialise(std::string_view /*sdkKey*/)
{
    Later({this, [this] { initialised(); }});
}

void HouseAdverts::Load(const AdvertUnit& unit)
{
    Later({this, [this, format = unit.format] {
               isLoaded[format] = true;
               loaded(format);
           }});
}

void HouseAdverts::Show(const AdvertUnit& unit)
{
    if (!IsReady(unit)) {
        Later({this, [this, format = unit.format] { failedToDisplay(format); }});
        return;
    }
    playing = {unit.format, unit.format == AdvertFormat::Rewarded ? RewardedSeconds : InterstitialSeconds};
    isSkipped = false;
    // The pause saves the game, so it waits until the caller has finished what it is in the middle of.
    Later({this, [this] {
               PauseGame();
               Play();
           }});
}

void HouseAdverts::Skip()
{
    isSkipped = true;
}

void HouseAdverts::Play()
{
    playing->elapsed += GameTime::FixedStep;
    const bool isWatched = playing->SecondsLeft() <= GameTime::Tolerance;
    if (!isWatched && !isSkipped) {
        Later({this, &HouseAdverts::Play});
        return;
    }

    const AdvertFormat format = playing->format;
    playing.reset();
    ResumeGame();
    if (isWatched && format == AdvertFormat::Rewarded)
        rewardReceived();
    hidden(format);
}

void HouseAdverts::PauseGame()
{
    // Only there is a full-screen advert a separate activity that sends the game to the background.
    if (Device().Kind() != PlatformKind::Android)
        return;
    LifeCycle().Pause(PauseCause::Advert);
    heldTimeScale = std::exchange(World::Time().scale, 0.0f);
}

void HouseAdverts::ResumeGame()
{
    if (!heldTimeScale)
        return;
    World::Time().scale = *std::exchange(heldTimeScale, std::nullopt);
    LifeCycle().Resume(PauseCause::Advert);
}

} // namespace Vantor::Platform

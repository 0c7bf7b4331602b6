/*
 * Draws the house adverts by reading the state of HouseAdverts at each late update. A null
 * `poster` means that the current playback has not been opened yet: Open then chooses the poster
 * and buttons, and Pose sets the moving parts from the elapsed time. The `hidden` signal clears
 * `poster` for the next advert.
 */
#include "platform/adverts/AdvertScreen.h"

#include "engine/ui/Ui.h"

#include <algorithm>
#include <cmath>

namespace Vantor::Platform {

using namespace Engine;

namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float EntranceSeconds = 0.5f;
constexpr float RayDegreesPerSecond = -14;
constexpr float LogoPulse = 0.025f;
// In radians per second, so one pulse between 0.975 and 1.025 takes about 1.57 s.
constexpr float LogoPulseSpeed = 4;

} // namespace

AdvertScreen& AdvertScreen::Create(HouseAdverts& adverts)
{
    Widget& root = World::Use<Canvas>().CreateRoot("Adverts", SortOrder::Adverts);
    root.GetEntity().KeepAcrossScenes();
    return Spawn<AdvertScreen>(root, adverts);
}

AdvertScreen::AdvertScreen(Entity& entity, HouseAdverts& adverts)
    : View(entity), adverts(adverts), banner(Find("banner")), fullScreen(Find("fullScreen")), rays(Find("rays")),
      logo(Find("logo")), skipButton(Find("skipButton")), rewardNote(Find("rewardNote")),
      countdownTxt(Find<Text>("countdownTxt")), progress(Find<Slider>("progress")), posters(FindAll("poster"))
{
    banner.SetHeight(AdvertService::BannerHeight);
    OnClick("Skip", &adverts, &HouseAdverts::Skip);
    // One advert may follow another within a step, and must still open afresh.
    adverts.hidden.Add(this, [this](AdvertFormat) { poster = nullptr; });
}

void AdvertScreen::OnLateUpdate(float /*dt*/)
{
    const std::optional<Color> bannerBackground = adverts.Banner();
    // The optional colour doubles as the banner's switch; white only fills in while it is off.
    banner.SetActive(bannerBackground.has_value());
    banner.SetColor(bannerBackground.value_or(Colors::White));

    const std::optional<HouseAdverts::Playback>& playback = adverts.Playing();
    fullScreen.SetActive(playback.has_value());
    if (!playback)
        return;
    if (!poster)
        Open(playback->format);
    Pose(*playback);
}

void AdvertScreen::Open(AdvertFormat format)
{
    // Goes round the posters in turn: three give 0, 1, 2, 0. There must be at least one, as a
    // remainder by zero is undefined.
    poster = posters[nextPoster++ % posters.size()];
    for (Widget* each : posters)
        each->SetActive(each == poster);
    skipButton.SetActive(format == AdvertFormat::Rewarded);
    rewardNote.SetActive(format == AdvertFormat::Rewarded);
}

void AdvertScreen::Pose(const HouseAdverts::Playback& playback)
{
    const float time = playback.elapsed;
    // An effect, because a widget whose own alpha is 0 would let a touch through to the game.
    fullScreen.effect.alpha = std::min(time / FadeSeconds, 1.0f);
    // OutBack overshoots full size before it settles, and min holds it there once the entrance is
    // over.
    poster->effect.scale = Lerp(0.7f, 1.0f, Eased(Ease::OutBack, std::min(time / EntranceSeconds, 1.0f)));
    logo.effect.scale = 1 + LogoPulse * std::sin(time * LogoPulseSpeed);
    rays.SetRotation(time * RayDegreesPerSecond);
    progress.SetValue(time / playback.length);
    // Rounds up, so 4.2 s left shows 5. Taking off the tolerance first keeps a rounding error just
    // above 4 from showing 5.
    countdownTxt.SetNumber(std::lround(std::ceil(playback.SecondsLeft() - GameTime::Tolerance)));
}

} // namespace Vantor::Platform

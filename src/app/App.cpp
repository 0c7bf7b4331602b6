#include "app/App.h"

#include "app/Scenes.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "platform/Adverts.h"
#include "platform/Device.h"
#include "platform/LifeCycle.h"

namespace Pellmark {

using namespace Vantor::Engine;
using namespace Vantor::Platform;

namespace {

/// Only errors reach the log. The game sets that filter as it sets up; this one holds for the services that start
/// before it.
constexpr Log::Level StartingLogLevel = Log::Level::Error;

} // namespace

App::App(const AppSetup& setup, ServiceSet services) : setup(setup)
{
    Log::SetLevel(StartingLogLevel);
    Random::Rules().Seed(setup.seed);
    Random::Effects().Seed(~setup.seed);
    Install(std::move(services));

    PixelSize size = setup.size;
    if (setup.mode == WindowMode::Shown) {
        size = GetWindow().FrameSize();
        World::Use<AudioDevice>().Open();
    }
    World::Use<Screen>() = {size.x, size.y, setup.dpi};

    Adverts().CreateViews();
    DefineScenes();
    World::Use<Scenes>().Load(SceneNames::Splash, LoadMode::Single);
}

App::~App()
{
    Log::SetLevel(StartingLogLevel);
}

void App::Step()
{
    world.Step();

    if (!hasGameStarted && World::Use<Scenes>().IsLoaded(SceneNames::Gameplay)) {
        hasGameStarted = true;
        // The game ignores Android's opening resume, so it must be there to hear it.
        if (Device().Kind() == PlatformKind::Android)
            LifeCycle().paused(false);
    }
}

void App::Draw()
{
    GetWindow().BeginFrame();
    World::Use<Renderer>().Draw();
    World::Use<Canvas>().Draw();
}

void App::SetInBackground(bool isInBackground)
{
    World::Use<AudioDevice>().SetPaused(isInBackground);
    if (isInBackground)
        LifeCycle().Pause(PauseCause::Background);
    else
        LifeCycle().Resume(PauseCause::Background);
}

bool App::Quit()
{
    return LifeCycle().Quit();
}

Window& App::GetWindow()
{
    if (!window)
        window.emplace(
            WindowOptions{Device().Build().displayName, setup.size, setup.mode, "sprites/logos/app_icon.svg"});
    return *window;
}

} // namespace Pellmark

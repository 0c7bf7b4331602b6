#pragma once

#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "platform/ServiceSet.h"

#include <cstdint>
#include <optional>

namespace Pellmark {

/// What a run of the game depends on, besides its services.
struct AppSetup {
    Vantor::Engine::PixelSize size{540, 960};
    float dpi = 240;
    /// Offscreen, the game is silent, and needs no graphics driver until it is drawn.
    Vantor::Engine::WindowMode mode = Vantor::Engine::WindowMode::Offscreen;
    std::uint64_t seed = 0;
};

/// One run of the game: its window, its services and its world. Nothing of one run is left for the next.
class App {
public:
    App(const AppSetup& setup, Vantor::Platform::ServiceSet services);
    ~App();

    /// Advances the game by one fixed step.
    void Step();

    /// Draws the game as it stands into the window's frame, ready to present or capture.
    void Draw();

    /// As when the player leaves for another app and comes back. Leaving saves.
    void SetInBackground(bool isInBackground);

    /// Has the game save for the last time, and tells whether that worked.
    bool Quit();

    Vantor::Engine::Window& GetWindow();

private:
    AppSetup setup;
    /// Before the world, whose services own objects of the window's graphics context.
    std::optional<Vantor::Engine::Window> window;
    Vantor::Engine::World world;
    bool hasGameStarted = false;
};

} // namespace Pellmark

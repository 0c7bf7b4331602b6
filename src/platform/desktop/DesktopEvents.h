#pragma once

union SDL_Event;

namespace Vantor::Engine {
class Window;
}

namespace Vantor::Platform {

/// Reads the desktop's events: the mouse is the finger, and closing the window or a signal is a request to quit.
/// One exists at a time. Signals are caught from its construction, so make it before anything slow.
class DesktopEvents {
public:
    DesktopEvents();
    DesktopEvents(const DesktopEvents&) = delete;
    DesktopEvents& operator=(const DesktopEvents&) = delete;
    ~DesktopEvents();

    /// Hands the input since the last call to the current world.
    void Poll(const Engine::Window& window);

    /// Sleeps until the window is restored or quitting is requested.
    void WaitWhileMinimised(const Engine::Window& window);

    bool IsMinimised() const { return isMinimised; }
    bool IsQuitRequested() const;

private:
    void Handle(const SDL_Event& event, const Engine::Window& window);

    bool isMinimised = false;
    bool isClosed = false;
};

} // namespace Vantor::Platform

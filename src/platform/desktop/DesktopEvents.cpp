#include "platform/desktop/DesktopEvents.h"

#include "engine/render/Window.h"

#include <SDL.h>

#include <array>
#include <csignal>

namespace Vantor::Platform {

using namespace Engine;

namespace {

constexpr std::array QuitSignals{SIGINT, SIGTERM, SIGHUP};

/// How long a signal may go unnoticed while the game is minimised.
constexpr int WaitMilliseconds = 250;

volatile std::sig_atomic_t isSignalled = 0;

void NoteSignal(int /*number*/)
{
    isSignalled = 1;
}

} // namespace

DesktopEvents::DesktopEvents()
{
    isSignalled = 0;
    for (const int number : QuitSignals)
        std::signal(number, NoteSignal);
    // A write past a limit on file sizes should fail like any other, and be reported.
    std::signal(SIGXFSZ, SIG_IGN);
    // A touch on the game counts even when it is the one that gives the window the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

DesktopEvents::~DesktopEvents()
{
    for (const int number : QuitSignals)
        std::signal(number, SIG_DFL);
}

bool DesktopEvents::IsQuitRequested() const
{
    return isClosed || isSignalled != 0;
}

void DesktopEvents::Poll(const Window& window)
{
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        Handle(event, window);
}

void DesktopEvents::WaitWhileMinimised(const Window& window)
{
    while (isMinimised && !IsQuitRequested()) {
        if (SDL_Event event; SDL_WaitEventTimeout(&event, WaitMilliseconds) != 0)
            Handle(event, window);
    }
}

void DesktopEvents::Handle(const SDL_Event& event, const Window& /*window*/)
{
    switch (event.type) {
    case SDL_QUIT:
        isClosed = true;
        break;
    case SDL_WINDOWEVENT:
        isMinimised = (SDL_GetWindowFlags(SDL_GetWindowFromID(event.window.windowID)) &
                       (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
        break;
    default:
        break;
    }
}

} // namespace Vantor::Platform

#include "platform/desktop/DesktopEvents.h"

#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"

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

void ForwardKey(SDL_Keycode key, Canvas& canvas)
{
    if (key == SDLK_BACKSPACE)
        canvas.PressKey(EditKey::Backspace);
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        canvas.PressKey(EditKey::Enter);
}

void ForwardInput(const SDL_Event& event, const Window& window)
{
    Canvas& canvas = World::Use<Canvas>();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            canvas.PointerDown(window.ToFrame({event.button.x, event.button.y}));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            canvas.PointerUp(window.ToFrame({event.button.x, event.button.y}));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            canvas.PointerMove(window.ToFrame({event.motion.x, event.motion.y}));
        break;
    case SDL_MOUSEWHEEL:
        canvas.PointerWheel(window.ToFrame({event.wheel.mouseX, event.wheel.mouseY}), event.wheel.preciseY);
        break;
    case SDL_TEXTINPUT:
        canvas.TypeText(event.text.text);
        break;
    case SDL_KEYDOWN:
        ForwardKey(event.key.keysym.sym, canvas);
        break;
    default:
        break;
    }
}

/// Input methods and on-screen keyboards are wanted only while a field has the focus.
void FollowTextFocus()
{
    const bool isTyping = World::Use<Canvas>().FocusedField() != nullptr;
    if (isTyping && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!isTyping && SDL_IsTextInputActive())
        SDL_StopTextInput();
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
    FollowTextFocus();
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

void DesktopEvents::Handle(const SDL_Event& event, const Window& window)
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
        ForwardInput(event, window);
        break;
    }
}

} // namespace Vantor::Platform

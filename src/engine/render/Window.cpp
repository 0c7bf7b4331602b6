/*
 * Opens an SDL window with an OpenGL ES context and gives the game a frame of its own to draw
 * into. BeginFrame fits that frame to the window, binds it and passes its size to Screen; Present
 * copies it to the middle of the window and swaps. Capture, and Present on a shown window, throw
 * if BeginFrame has never run, since it creates the frame.
 */
#include "engine/render/Window.h"

#include "engine/core/Errors.h"
#include "engine/core/Screen.h"
#include "engine/render/FrameStats.h"
#include "engine/render/Gpu.h"
#include "engine/render/Surface.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace Vantor::Engine {

namespace {

// The shapes that the screens are laid out for.
constexpr double NarrowestAspect = 9.0 / 21;
constexpr double WidestAspect = 3.0 / 4;

constexpr PixelSize SmallestWindow{180, 320};
constexpr PixelSize IconSize{128, 128};

// SDL keeps only its latest error, so this must be called before any further SDL call can replace
// it.
[[noreturn]] void Fail(std::string_view what)
{
    throw FatalError(fmt::format("{}: {}", what, SDL_GetError()));
}

/// SDL's video subsystem, for as long as it lives.
class Video {
public:
    explicit Video(WindowMode mode)
    {
        // The override priority wins over a driver named in the environment.
        if (mode == WindowMode::Offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Fail("no display can be opened");

        // Without a display SDL falls back on drawing nowhere, which a player would take for a hang.
        const bool isUnaskedFallback =
            SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
        // SDL_GetHint also reports the environment variable, so a driver chosen there counts as
        // asked for.
        if (isUnaskedFallback) {
            // The destructor does not run when the constructor throws, so the subsystem has to be
            // closed here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw FatalError("no display can be opened: the game needs an X11 or Wayland desktop");
        }
    }

    // A copy would close the subsystem once more than it was opened.
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const WindowOptions& options)
{
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The window needs no depth of its own, as Present copies only colour into it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const Uint32 flags =
        options.mode == WindowMode::Shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.size.x, options.size.y, SDL_WINDOW_OPENGL | flags);
    if (!window)
        Fail("no window for OpenGL ES 3.0 can be opened");
    return window;
}

/// Keeps the graphics driver's libraries loaded until the process ends. Reloading them for each new window gains
/// nothing, and unloading them would take along memory that the driver never frees, which the leak checker then
/// reports against nameless code.
void PinGraphicsDriver()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            // The name can be null, and for the main program it is usually empty.
            const std::string_view path = info->dlpi_name ? info->dlpi_name : "";
            constexpr std::array driverParts{"/dri/", "libEGL_", "libGLES", "libgallium", "libglapi", "libLLVM"};
            // RTLD_NOLOAD loads nothing new and only finds a library that is already there, so
            // that RTLD_NODELETE can be added to it. The handle is deliberately left open.
            if (std::ranges::any_of(driverParts, [&](const char* part) { return path.find(part) != path.npos; }))
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            // Any other value would end the walk before the remaining libraries.
            return 0;
        },
        nullptr);
}

PixelSize PortraitInside(PixelSize area)
{
    // An area of 1920 by 1080 is too wide and gives 810 by 1080. One of 400 by 1200 is too tall
    // and gives 400 by 934.
    const PixelSize fitted{std::min(area.x, static_cast<int>(std::ceil(area.y * WidestAspect))),
                           std::min(area.y, static_cast<int>(std::ceil(area.x / NarrowestAspect)))};
    // A window without any area still gets a frame of one pixel, which also keeps the aspect ratio
    // from dividing by zero.
    return glm::max(fitted, 1);
}

} // namespace

// The order of the members matters. They are built from top to bottom and destroyed in reverse, so
// the frame goes while its context still exists, the context before the window, and the window
// before the video subsystem.
struct Window::Native {
    explicit Native(const WindowOptions& options)
        : mode(options.mode), video(mode), window(OpenWindow(options), SDL_DestroyWindow),
          context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext)
    {
        if (!context)
            Fail("the graphics driver does not offer OpenGL ES 3.0");
        // Creating the context is what brings in the driver's libraries, so they can only be
        // pinned after it.
        PinGraphicsDriver();
    }

    PixelSize DrawableSize() const
    {
        PixelSize size;
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return size;
    }

    WindowMode mode;
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    std::optional<Gpu::RenderTarget> frame;
};

Window::Window(const WindowOptions& options) : native(std::make_unique<Native>(options))
{
    if (options.mode == WindowMode::Offscreen)
        return;
    // The result is not checked: a driver that refuses leaves the game running without the wait.
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(native->window.get(), SmallestWindow.x, SmallestWindow.y);
    // The surface shares the bitmap's pixels, and both temporaries live until this statement ends.
    if (!options.icon.empty())
        SDL_SetWindowIcon(native->window.get(), ViewAsSurface(Bitmap::Load(options.icon, IconSize)).get());
}

Window::~Window() = default;

PixelSize Window::FrameSize() const
{
    return native->mode == WindowMode::Shown ? PortraitInside(native->DrawableSize()) : native->DrawableSize();
}

Vec2 Window::ToFrame(Vec2 windowPoint) const
{
    PixelSize points;
    SDL_GetWindowSize(native->window.get(), &points.x, &points.y);
    const PixelSize pixels = native->DrawableSize();
    // SDL may count a window in points that are larger than pixels. In a window of 500 by 500
    // points and 1000 by 1000 pixels the frame is 750 wide with bars of 125, so the point (250,
    // 250) becomes (375, 500). A point on the bars falls outside the frame's range.
    return windowPoint * Vec2(pixels) / Vec2(glm::max(points, 1)) - Vec2((pixels - FrameSize()) / 2);
}

void Window::BeginFrame()
{
    const PixelSize size = FrameSize();
    // The target is kept from frame to frame and only replaced when the size changes.
    if (!native->frame || native->frame->Size() != size)
        native->frame.emplace(size);
    native->frame->Bind();

    Screen& screen = World::Use<Screen>();
    screen.width = size.x;
    screen.height = size.y;
    World::Use<FrameStats>() = {};
}

void Window::Present()
{
    if (native->mode == WindowMode::Offscreen) {
        // Nothing is shown, but this still waits until the GPU has finished the frame.
        glFinish();
        return;
    }

    // Taken from the frame itself, as the window may have changed size since BeginFrame.
    const PixelSize size = native->frame.value().Size();
    const PixelSize corner = (native->DrawableSize() - size) / 2;
    // The scissor test would cut off both the clear and the copy.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, native->frame->Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    // Blackens the whole window, of which the bars remain visible around the frame.
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(native->window.get());
}

Bitmap Window::Capture() const
{
    Bitmap bitmap = native->frame.value().Read();
    // Blending leaves an alpha behind that a screen ignores and a picture viewer would not.
    for (Pixel& pixel : bitmap.pixels)
        pixel.a = 255;
    return bitmap;
}

} // namespace Vantor::Engine

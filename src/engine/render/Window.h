#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <string>

namespace Vantor::Engine {

enum class WindowMode {
    /// A resizable window on the desktop.
    Shown,
    /// Nothing on screen, and no display needed: for tools and tests.
    Offscreen
};

struct WindowOptions {
    std::string title{};
    PixelSize size{540, 960};
    WindowMode mode = WindowMode::Shown;
    /// A picture asset, or empty.
    std::string icon{};
};

/// The window and its OpenGL ES 3 context. It must outlive the World, whose services own objects of that context.
/// The game is drawn into a portrait frame, which is shown between black bars when the window has another shape:
///
///     window.BeginFrame();
///     World::Use<Renderer>().Draw();
///     window.Present();
class Window {
public:
    /// A FatalError when there is no display or no usable context.
    explicit Window(const WindowOptions& options);
    ~Window();

    PixelSize FrameSize() const;

    /// Turns a mouse position, as events report it, into pixels from the frame's top left corner.
    Vec2 ToFrame(Vec2 windowPoint) const;

    /// Directs drawing to the frame, brings the world's Screen up to date and resets its FrameStats.
    void BeginFrame();

    /// Shows the frame, in step with the display where the driver can.
    void Present();

    /// What has been drawn since BeginFrame.
    Bitmap Capture() const;

private:
    struct Native;

    std::unique_ptr<Native> native;
};

} // namespace Vantor::Engine

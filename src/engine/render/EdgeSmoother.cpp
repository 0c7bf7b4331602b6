/*
 * Sends drawing into multisampled renderbuffers and then resolves them into the framebuffer that
 * was bound before. Begin stores that binding and the size, and Finish uses both, so each Finish
 * needs a Begin ahead of it. Storage is made anew only when the size changes.
 */
#include "engine/render/EdgeSmoother.h"

#include "engine/core/Errors.h"

#include <fmt/core.h>

namespace Vantor::Engine {

namespace {

/// Every OpenGL ES 3 driver offers this many.
constexpr GLsizei Samples = 4;

/// Above this a software renderer cannot afford them, and the pixels are small enough to do without.
constexpr int MostPixelsInSoftware = 900 * 1600;

GLsizei SamplesFor(PixelSize size)
{
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // llvmpipe is Mesa's software rasteriser. There 1080x1920 has 2,073,600 pixels, above the
    // limit of 1,440,000, and gets 0 samples, which means ordinary storage. Colour and depth must
    // agree in sample count, and they do because both ask with the same size.
    return renderer.starts_with("llvmpipe") && size.x * size.y > MostPixelsInSoftware ? 0 : Samples;
}

void Attach(GLuint renderbuffer, GLenum attachment, GLenum format, PixelSize size)
{
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SamplesFor(size), format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace

void EdgeSmoother::Begin(PixelSize frameSize)
{
    // The binding has to be read before the next line replaces it.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Resize attaches to whichever framebuffer is bound, so it must come after the bind.
    if (frameSize != size)
        Resize(frameSize);
}

void EdgeSmoother::Finish() const
{
    // Only the draw side is switched, so the blit still reads from the framebuffer that Begin
    // bound. Resolving samples requires equal rectangles on both sides.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(frame));
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(frame));
}

void EdgeSmoother::Resize(PixelSize newSize)
{
    size = newSize;
    Attach(colors, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    Attach(depths, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw FatalError(fmt::format("the graphics driver cannot draw a scene of {}x{}", size.x, size.y));
}

} // namespace Vantor::Engine

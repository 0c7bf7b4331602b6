#pragma once

#include "engine/render/Bitmap.h"

#include <SDL_surface.h>

#include <memory>

namespace Vantor::Engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// The bitmap as SDL sees pictures. It shares the pixels and must only be read.
inline Surface ViewAsSurface(const Bitmap& bitmap)
{
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.size.x,
                                                      bitmap.size.y, 32, bitmap.size.x * 4, SDL_PIXELFORMAT_RGBA32));
}

/// A copy of a surface of any pixel format.
Bitmap ToBitmap(SDL_Surface& surface);

} // namespace Vantor::Engine

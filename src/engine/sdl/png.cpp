/*
 * Writes a picture to a PNG file through SDL_image, throwing an error with the path in it on
 * failure.
 */
#include <stdexcept>

#include <SDL_image.h>

#include "engine/draw/rasterizer.h"
#include "engine/sdl/owned.h"

namespace engine {

void SavePng(const Picture& picture, const std::string& path) {
    // Borrows the picture's pixels without copying them, so the surface must not outlive the
    // picture.
    const Owned<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.pixels.data()), picture.width, picture.height, 32,
                                           picture.width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error(path + ": cannot be written");
}

}  // namespace engine

// Ownership of SDL's objects.
#pragma once

#include <memory>

#include <SDL.h>

namespace engine {

// Lets a unique_ptr free four kinds of SDL object, each with its own SDL call, which overload
// resolution picks by the pointer's type.
struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

}  // namespace engine

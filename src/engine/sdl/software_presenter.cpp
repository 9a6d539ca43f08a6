/*
 * Draws with the CPU and copies the result to the window's own surface. Present rasterises the
 * list into a picture that is kept, notes where it was drawn and on what size of surface, and
 * leaves the copying to PresentAgain. That can then repeat the copy without the list, even after a
 * resize. Picture and noted place must change together, since ShownPart finds its pixels from
 * both.
 */
#include <SDL.h>

#include "engine/draw/rasterizer.h"
#include "engine/sdl/owned.h"
#include "engine/sdl/presenter.h"

namespace engine {
namespace {

class SoftwarePresenter final : public Presenter {
public:
    explicit SoftwarePresenter(SDL_Window& window) : window_(window) {}

    [[nodiscard]] Size SurfaceSize() const override {
        const SDL_Surface* surface = SDL_GetWindowSurface(&window_);
        return surface ? Size{surface->w, surface->h} : Size{};
    }

    void Present(const DrawList& list, int left, int top) override {
        Rasterize(list, picture_);
        drawn_ = {left, top, picture_.width, picture_.height};
        drawnOn_ = SurfaceSize();
        PresentAgain();
    }

    // Before the first picture, black.
    void PresentAgain() override {
        // Asked for each time, since a resize makes SDL's earlier surface invalid.
        SDL_Surface* surface = SDL_GetWindowSurface(&window_);
        if (!surface) return;
        const auto [from, to] = PlaceAgain(drawn_, drawnOn_, {surface->w, surface->h});
        const Owned<SDL_Surface> shown = to.width > 0 && to.height > 0 ? ShownPart(from, to) : nullptr;
        // Black is needed only where the picture leaves part of the surface bare, or could not be
        // made.
        if (!shown || to.width < surface->w || to.height < surface->h) SDL_FillRect(surface, nullptr, 0);
        if (shown) {
            auto* corner = static_cast<char*>(surface->pixels) + to.top * surface->pitch +
                           to.left * surface->format->BytesPerPixel;
            SDL_ConvertPixels(to.width, to.height, shown->format->format, shown->pixels, shown->pitch,
                              surface->format->format, corner, surface->pitch);
        }
        SDL_UpdateWindowSurface(&window_);
    }

private:
    // The part of the picture that goes to `to`, at that size: stretched there, and filtered as a card would.
    Owned<SDL_Surface> ShownPart(Area from, Area to) {
        // From surface to picture coordinates: a picture drawn at left -100 and shown from 0
        // starts at its column 100.
        Pixel* corner = &picture_.pixels[(from.top - drawn_.top) * picture_.width + from.left - drawn_.left];
        // This surface only points into the picture, whose full row length stays the pitch,
        // however narrow the part.
        Owned<SDL_Surface> part(SDL_CreateRGBSurfaceWithFormatFrom(
            corner, from.width, from.height, 32, picture_.width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
        if (!part || (from.width == to.width && from.height == to.height)) return part;
        Owned<SDL_Surface> stretched(
            SDL_CreateRGBSurfaceWithFormat(0, to.width, to.height, 32, SDL_PIXELFORMAT_RGBA32));
        if (stretched && SDL_SoftStretchLinear(part.get(), nullptr, stretched.get(), nullptr) == 0) return stretched;
        return nullptr;
    }

    SDL_Window& window_;
    Picture picture_;
    Area drawn_;
    Size drawnOn_;
};

}  // namespace

// The hint must be set before the window's surface is first asked for. The window must outlive the
// presenter, which keeps a reference to it.
std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window& window) {
    // Or SDL would start OpenGL after all, just to copy our pixels.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace engine

#include <algorithm>

#include <SDL.h>

#include "engine/draw/rasterizer.h"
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
        left_ = left;
        top_ = top;
        PresentAgain();
    }

    // Before the first picture, black.
    void PresentAgain() override {
        SDL_Surface* surface = SDL_GetWindowSurface(&window_);
        if (!surface) return;
        const int left = std::min(left_, surface->w), top = std::min(top_, surface->h);
        const int width = std::min(picture_.width, surface->w - left);
        const int height = std::min(picture_.height, surface->h - top);
        if (width < surface->w || height < surface->h) SDL_FillRect(surface, nullptr, 0);
        auto* corner =
            static_cast<char*>(surface->pixels) + top * surface->pitch + left * surface->format->BytesPerPixel;
        if (width > 0 && height > 0) {
            SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, picture_.pixels.data(),
                              picture_.width * int(sizeof(Pixel)), surface->format->format, corner, surface->pitch);
        }
        SDL_UpdateWindowSurface(&window_);
    }

private:
    SDL_Window& window_;
    Picture picture_;
    int left_ = 0, top_ = 0;
};

}  // namespace

std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window& window) {
    // Or SDL would start OpenGL after all, just to copy our pixels.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace engine

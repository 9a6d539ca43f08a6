// Puts a draw list on a window: through the graphics card where there is one, and with our own rasteriser where not.
#pragma once

#include <memory>

struct SDL_Window;

namespace engine {

class DrawList;

class Presenter {
public:
    struct Size {
        int width = 0, height = 0;
    };

    virtual ~Presenter() = default;

    // In real pixels.
    [[nodiscard]] virtual Size SurfaceSize() const = 0;
    // Draws the list with its top left corner at (left, top), and black around it.
    virtual void Present(const DrawList& list, int left, int top) = 0;
    // Puts the last picture on the window again where it was, as after another window has covered it.
    virtual void PresentAgain() = 0;
    // The device has lost the textures it was given.
    virtual void ForgetTextures() {}
};

// Null when no graphics card can do the job.
std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window& window);
std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window& window);

}  // namespace engine

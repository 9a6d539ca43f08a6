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
        bool operator==(const Size&) const = default;
    };
    // In real pixels from the top left.
    struct Area {
        int left = 0, top = 0, width = 0, height = 0;
    };

    virtual ~Presenter() = default;

    // In real pixels.
    [[nodiscard]] virtual Size SurfaceSize() const = 0;
    // Draws the list with its top left corner at (left, top), and black around it.
    virtual void Present(const DrawList& list, int left, int top) = 0;
    // Puts the last picture on the window again, with black around it: where it was, as after another window has
    // covered it, or, on a window that has changed size since, fitted into it and centred as a frame places the
    // screen. Nothing is drawn anew meanwhile, so the picture is stretched.
    virtual void PresentAgain() = 0;
    // The device has lost the textures it was given.
    virtual void ForgetTextures() {}

protected:
    // `from` is the part of the surface that showed the picture, `to` where that part goes now.
    struct Placement {
        Area from, to;
    };
    // For a picture drawn at `drawn` on a surface of `drawnOn`, shown again on one of `now`.
    [[nodiscard]] static Placement PlaceAgain(Area drawn, Size drawnOn, Size now);
};

// Null when no graphics card can do the job.
std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window& window);
std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window& window);

}  // namespace engine

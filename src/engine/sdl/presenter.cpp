/*
 * Works out which part of a picture showed on its old surface, and where that part goes now.
 */
#include "engine/sdl/presenter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Presenter::Placement Presenter::PlaceAgain(Area drawn, Size drawnOn, Size now) {
    const int left = std::clamp(drawn.left, 0, drawnOn.width), top = std::clamp(drawn.top, 0, drawnOn.height);
    // Clamping both edges cuts off what hangs over: 800 wide at left -100 on a surface 640 wide
    // gives left 0, width 640.
    const Area shown{left, top, std::clamp(drawn.left + drawn.width, left, drawnOn.width) - left,
                     std::clamp(drawn.top + drawn.height, top, drawnOn.height) - top};
    if (now == drawnOn) return {shown, shown};
    if (shown.width == 0 || shown.height == 0 || now.width <= 0 || now.height <= 0) return {shown, {}};
    // As a frame would: the largest that fits, its margins rounded down.
    const double scale = std::min(double(now.width) / shown.width, double(now.height) / shown.height);
    // At least one pixel, so that a thin part does not shrink to nothing.
    const int width = std::clamp(int(std::lround(shown.width * scale)), 1, now.width);
    const int height = std::clamp(int(std::lround(shown.height * scale)), 1, now.height);
    return {shown, {(now.width - width) / 2, (now.height - height) / 2, width, height}};
}

}  // namespace engine

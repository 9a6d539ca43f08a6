// A named picture in the atlas.
#pragma once

#include <string>

#include "engine/draw/texture.h"
#include "engine/geometry.h"

namespace engine {

// Layout pixels to a world unit.
inline constexpr float kPixelsPerUnit = 64;

struct Sprite {
    std::string name;
    Vec2 size;               // In layout pixels, as authored.
    Vec2 pivot{0.5f, 0.5f};  // Fractions of the size, from the bottom left.
    Edges border;            // The nine-slice margins, in layout pixels.

    const Texture* texture = nullptr;
    PixelRect region;  // What is left in the texture once the transparent margins are trimmed.
    UvRect uv;         // The same, as texture coordinates.
    UvRect halfUv;     // A copy at half the size, for drawing it small without jagged edges.
    Rect trimmed;      // Where the region lies in the authored picture, in fractions of the size.

    [[nodiscard]] bool HasBorder() const { return border != Edges{}; }
    // Its rectangle around its pivot, in world units.
    [[nodiscard]] Rect Bounds() const { return Rect::AroundPivot(size / kPixelsPerUnit, pivot); }
};

}  // namespace engine

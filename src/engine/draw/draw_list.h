// One frame's picture as textured quads, gathered into few batches. Renderers add to it back to front.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/draw/texture.h"
#include "engine/geometry.h"

namespace engine {

struct Sprite;

enum class Blend { Normal, Additive };

// The side that a partly filled sprite grows from; the round ones sweep from twelve o'clock.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

struct SpriteStyle {
    enum class Fit { Stretch, Slice, Tile };

    Fit fit = Fit::Stretch;
    float pixelSize = 1;  // How long one pixel of a border or a tile is drawn, in the area's units.
    bool flipX = false;   // Mirrors the picture within its area.
    bool flipY = false;
    float fill = 1;  // The part shown, from 0 to 1. Round fills are always stretched.
    FillFrom fillFrom = FillFrom::Left;
};

// Positions are screen pixels from the top left, as backends want them.
struct Vertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;
};

// One draw call: quads of Quads(), in order.
struct Batch {
    const Texture* texture;
    PixelRect clip;
    int firstQuad;
    int quadCount;
};

// Bottom left, bottom right, top right, top left.
using Corners = std::array<Vec2, 4>;
using Quad = std::array<Vertex, 4>;

class DrawList {
public:
    // For renderers. Coordinates are in the drawn object's local space. Whatever is invisible, outside the clip
    // or not finite is dropped.

    void AddSprite(const Sprite& sprite, const Rect& area, Color color, const SpriteStyle& style = {});
    // The whole sprite, as large as Sprite::Bounds, placed in local space by `placement`.
    void AddSprite(const Sprite& sprite, const Affine& placement, Color color);
    void AddFill(const Rect& area, Color color);
    void AddQuad(const Texture& texture, const Rect& area, const UvRect& uv, Color color);
    void AddQuad(const Texture& texture, const Corners& corners, const Corners& uvs, Color color);

    // These two last until the renderer's Draw returns.
    void SetLocalToWorld(const Affine& localToWorld);
    void SetBlend(Blend blend) { blend_ = blend; }

    // How many real pixels one local unit covers: the size to rasterise glyphs at.
    [[nodiscard]] float PixelsPerLocalUnit() const;

    // For whoever walks the scene. `white` is a sprite of solid white, for fills.

    void Begin(int width, int height, Color background, const Sprite* white);
    void SetView(const Affine& worldToPixels) { worldToPixels_ = worldToPixels; }
    // `worldClip` is in world space; `tint` multiplies every colour.
    void BeginRenderer(const Affine& localToWorld, Color tint, const Rect& worldClip);

    // For backends.

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] Pixel Background() const { return background_; }
    [[nodiscard]] std::span<const Batch> Batches() const { return batches_; }
    [[nodiscard]] std::span<const Quad> Quads() const { return quads_; }

private:
    class SpritePainter;

    int width_ = 0;
    int height_ = 0;
    Pixel background_;
    const Sprite* white_ = nullptr;

    Affine worldToPixels_;
    Affine localToPixels_;
    Color tint_;
    Blend blend_ = Blend::Normal;
    PixelRect clip_;
    Rect clipArea_;

    std::vector<Batch> batches_;
    std::vector<Quad> quads_;
};

}  // namespace engine

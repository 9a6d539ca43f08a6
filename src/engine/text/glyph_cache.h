// Glyphs rasterised on first use and kept in textures, at a few sizes that between them suit any screen.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/texture.h"
#include "engine/geometry.h"

namespace engine {

class Assets;
class Font;

struct Glyph {
    const Texture* texture = nullptr;  // Null for one with no ink.
    UvRect uv;
    Rect area;  // Around the pen, in font sizes.
};

class GlyphCache {
public:
    // The fonts are opened when the first text needs them.
    explicit GlyphCache(Assets& assets);
    ~GlyphCache();

    [[nodiscard]] Font& GetFont();

    // The size to rasterise at for a font that is `pixelSize` real pixels on screen.
    [[nodiscard]] static int RasterSizeFor(float pixelSize);
    // `outline` is in pixels at `rasterSize`: see Font::Rasterise.
    [[nodiscard]] const Glyph& Get(char32_t character, int rasterSize, int outline);

private:
    Glyph Rasterise(char32_t character, int rasterSize, int outline);
    PixelRect Reserve(int width, int height);
    void TurnPage();

    // A strip across the newest page, filled from the left with glyphs of about its height.
    struct Shelf {
        int y;
        int height;
        int used;
    };

    Assets& assets_;
    std::unique_ptr<Font> font_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    TextureArea page_;
    std::vector<std::unique_ptr<Texture>> extraPages_;
    std::vector<Shelf> shelves_;
};

}  // namespace engine

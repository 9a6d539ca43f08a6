// Pixels that quads are drawn from: a page of the sprite atlas, or a canvas that fills up at run time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/geometry.h"

namespace engine {

// Colour is already multiplied by alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    friend bool operator==(Pixel, Pixel) = default;
};

// Whole pixels, from the top left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Texture coordinates, from 0 to 1, of a quad's bottom left and top right corners.
struct UvRect {
    Vec2 bottomLeft, topRight;
};

class Texture {
public:
    // All transparent.
    Texture(int width, int height);
    // The raw rows in a file, which is paged in only as far as it is drawn from. Throws a DataError if it is
    // missing or of another size.
    Texture(int width, int height, const std::string& path);

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    // Row after row, from the top.
    [[nodiscard]] const Pixel* Pixels() const { return pixels_.get(); }
    [[nodiscard]] bool Holds(const PixelRect& area) const;
    [[nodiscard]] UvRect UvOf(const PixelRect& area) const;

    // `pixels` holds the area's rows with no gaps. Throws if the area sticks out of the texture.
    void Write(const PixelRect& area, const Pixel* pixels);

    // For a backend that keeps its own copy: a number no other texture has had, and the area written since the
    // last call (all of it at the first).
    [[nodiscard]] std::uint64_t Id() const { return id_; }
    PixelRect TakeChangedArea() const;

private:
    int width_;
    int height_;
    std::uint64_t id_;
    std::shared_ptr<Pixel[]> pixels_;
    mutable PixelRect changed_;
};

// A part of a texture that is its holder's to write in.
struct TextureArea {
    Texture* texture = nullptr;
    PixelRect area;
};

}  // namespace engine

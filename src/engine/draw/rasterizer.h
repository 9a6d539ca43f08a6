// Draws a draw list without a graphics card, filtered and blended as a card would: for screenshots, tests and
// machines that have none.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/texture.h"

namespace engine {

class DrawList;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // Opaque, row after row from the top.

    [[nodiscard]] Pixel At(int x, int y) const { return pixels[y * width + x]; }
};

// `picture` takes the list's size.
void Rasterize(const DrawList& list, Picture& picture);

// Throws when the file cannot be written.
void SavePng(const Picture& picture, const std::string& path);

}  // namespace engine

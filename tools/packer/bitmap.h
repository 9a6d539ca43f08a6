// A picture in memory, with colour multiplied by alpha, and the few things the packer does to one.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/draw/texture.h"

namespace packer {

using engine::Pixel;
using engine::PixelRect;

struct Bitmap {
    Bitmap(int width = 0, int height = 0) : width(width), height(height), pixels(std::size_t(width) * height) {}

    static Bitmap LoadPng(const std::filesystem::path& path);

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    // A position outside gives the nearest pixel inside.
    [[nodiscard]] Pixel Nearest(int x, int y) const;

    // The area around everything visible, with a clear margin where there is room for one.
    [[nodiscard]] PixelRect VisibleArea() const;
    [[nodiscard]] Bitmap Cropped(const PixelRect& area) const;
    [[nodiscard]] Bitmap Halved() const;
    // Also repeats the outermost pixels once all round, so that filtering at the edge picks up no neighbour.
    void Paste(const Bitmap& source, int left, int top);

    int width;
    int height;
    std::vector<Pixel> pixels;
};

}  // namespace packer

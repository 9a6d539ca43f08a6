// The sprites that a folder of SVG files describes, and their rendering. See content/art/README.md.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/packer/bitmap.h"

namespace packer {

struct Artwork {
    std::string name;
    std::filesystem::path svg;
    std::filesystem::path styleSheet;  // Only a variant has one.
    std::array<float, 2> pivot{0.5f, 0.5f};
    std::array<float, 4> border{};

    // Filled in by Render.
    int width = 0;
    int height = 0;
    PixelRect visible;
    Bitmap bitmap;  // The visible area.
};

std::vector<Artwork> FindArtwork(const std::filesystem::path& folder);

// Renders on all cores. What was once rendered from the same text is taken from `cache`.
void Render(std::vector<Artwork>& artwork, const std::filesystem::path& cache);

}  // namespace packer

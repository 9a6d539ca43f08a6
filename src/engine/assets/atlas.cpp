/*
 * Loads the sprite index in one pass and turns each record into a page texture or a sprite with
 * its texture coordinates. A sprite belongs to the page read last before it, so the order in the
 * index matters. Sprites and the blank area point into pages_, a deque, because appending to it
 * leaves earlier pages where they are.
 */
#include "engine/assets/atlas.h"

#include <sstream>

#include <fmt/core.h>

#include "engine/assets/data_node.h"
#include "engine/assets/file.h"

namespace engine {

// The index has a line for each page, followed by a line for each sprite on it:
//   page FILE WIDTH HEIGHT BLANK_ROWS
//   sprite NAME WIDTH HEIGHT PIVOT(2) BORDER(4) TRIMMED_LEFT TRIMMED_TOP REGION(4) HALF_X HALF_Y
Atlas::Atlas(const std::string& folder) {
    const std::string path = folder + "/index.txt";
    std::istringstream index(ReadTextFile(path));
    std::string kind;
    for (int line = 1; index >> kind; ++line) {
        const bool isValid = kind == "page" ? ReadPage(index, folder) : kind == "sprite" && ReadSprite(index);
        if (!isValid) throw DataError(fmt::format("{}:{}: malformed", path, line));
    }
}

bool Atlas::ReadPage(std::istream& line, const std::string& folder) {
    std::string file;
    int width = 0, height = 0, blankRows = 0;
    if (!(line >> file >> width >> height >> blankRows) || width < 2 || height < 2) return false;
    Texture& page = pages_.emplace_back(width, height, folder + '/' + file);
    // The blank rows are the last ones of the first page: a height of 1024 with 4 blank rows
    // starts them at y 1020. Later pages leave blank_ alone.
    if (!blank_.texture) blank_ = {&page, {0, height - blankRows, width, blankRows}};
    return page.Holds(blank_.area) || pages_.size() > 1;
}

bool Atlas::ReadSprite(std::istream& line) {
    Sprite sprite;
    PixelRect& region = sprite.region;
    Vec2 trimmedTopLeft, half;
    line >> sprite.name >> sprite.size.x >> sprite.size.y >> sprite.pivot.x >> sprite.pivot.y;
    line >> sprite.border.left >> sprite.border.top >> sprite.border.right >> sprite.border.bottom;
    line >> trimmedTopLeft.x >> trimmedTopLeft.y >> region.x >> region.y >> region.width >> region.height;
    line >> half.x >> half.y;
    if (!line || pages_.empty() || !pages_.back().Holds(region)) return false;

    const Texture& page = pages_.back();
    const Vec2 extent{float(region.width), float(region.height)};
    const Vec2 perPixel{1 / sprite.size.x, 1 / sprite.size.y};
    const Vec2 perTexel{1 / float(page.Width()), 1 / float(page.Height())};
    // The index measures down from the top, and this corner up from the bottom: a size of 100, a
    // trimmed top of 10 and a region height of 60 give 30.
    const Vec2 trimmedCorner{trimmedTopLeft.x, sprite.size.y - trimmedTopLeft.y - extent.y};
    sprite.texture = &page;
    sprite.uv = page.UvOf(region);
    sprite.halfUv = {(half + Vec2{0, extent.y / 2}) * perTexel, (half + Vec2{extent.x / 2, 0}) * perTexel};
    sprite.trimmed = Rect::FromSize(trimmedCorner * perPixel, extent * perPixel);
    // A second sprite of the same name makes the index malformed.
    return sprites_.emplace(sprite.name, sprite).second;
}

}  // namespace engine

// All sprites, as tools/packer left them: an index, and pages of raw pixels.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/assets/name_map.h"
#include "engine/draw/sprite.h"

namespace engine {

class Atlas {
public:
    // Throws a DataError when the index or a page is missing or malformed.
    explicit Atlas(const std::string& folder);

    [[nodiscard]] const Sprite* Find(std::string_view name) const { return FindIn(sprites_, name); }
    // Rows that the packer left transparent.
    [[nodiscard]] TextureArea BlankArea() const { return blank_; }

private:
    bool ReadPage(std::istream& line, const std::string& folder);
    bool ReadSprite(std::istream& line);

    std::deque<Texture> pages_;
    NameMap<Sprite> sprites_;
    TextureArea blank_;
};

}  // namespace engine

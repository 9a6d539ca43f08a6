// Turns a string into placed characters and inline sprites: wrapping, shrinking to fit and alignment.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Font;

struct TextFormatting {
    float size = 36;
    float minSize = 12;       // text too big for its box shrinks, but not below this
    Vec2 align{0.5f, 0.5f};   // where in the box the text sits, from (0, 0) at the bottom left to (1, 1)
    float lineHeight = 1.2f;  // in font sizes
    bool wrap = false;
};

// Keeps its buffers between runs, so laying out a changed text allocates nothing once it has seen one as long.
class TextLayout {
public:
    // An inline sprite is fitted into a square of this many font sizes, centred this far above the baseline.
    static constexpr float kSpriteSize = 1.15f;
    static constexpr float kMiddleHeight = 0.35f;

    struct Item {
        char32_t character = 0;   // 0 for an inline sprite
        std::string_view sprite;  // the name in <sprite name=...>; points into the text that was laid out
        Vec2 pen{};               // on the baseline, from the box's bottom left corner
        float advance = 0;        // in font sizes
    };

    // A side of `box` that is 0 or less sets no limit; the text is then aligned on that edge.
    void Run(std::string_view text, const TextFormatting& formatting, Vec2 box, Font& font);

    [[nodiscard]] std::span<const Item> Items() const { return items_; }
    [[nodiscard]] float FontSize() const { return fontSize_; }
    [[nodiscard]] Vec2 Size() const { return size_; }
    [[nodiscard]] int LineCount() const { return static_cast<int>(lines_.size()); }

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;  // in font sizes, without trailing blanks
    };

    void Parse(std::string_view text, Font& font);
    // Returns whether a word had to be split.
    bool BreakLines(float maxWidth);
    void AddLine(std::size_t begin, std::size_t end);
    void Place(const TextFormatting& formatting, Vec2 box);

    std::vector<Item> items_;
    std::vector<Line> lines_;
    float fontSize_ = 0;
    Vec2 size_{};
};

}  // namespace engine

/*
 * Turns text into positioned characters and sprites. Run parses the text once into items, then
 * breaks them into lines at smaller and smaller font sizes until they fit the box, and last sets
 * each item's pen. Advances and line widths are in font sizes, so a new size needs no new
 * measuring, only a new line limit. Place relies on the lines and sizes left by the last attempt.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kSlack = 0.01f;  // a box made to measure must fit its text in spite of rounding
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// Takes a leading <sprite name=...> off `text` and returns the name; anything else is left to be read as it stands.
std::string_view TakeSpriteTag(std::string_view& text) {
    constexpr std::string_view kOpening = "<sprite name=";
    if (!text.starts_with(kOpening)) return {};
    const std::size_t close = text.find('>');
    // A tag with no end or no name is refused, and Parse then reads its "<" as a plain character.
    if (close == std::string_view::npos || close == kOpening.size()) return {};
    const std::string_view name = text.substr(kOpening.size(), close - kOpening.size());
    text.remove_prefix(close + 1);
    return name;
}

// A coarse cut: Hangul and emoji lie above it too, so lines may also break beside them.
bool IsIdeographic(char32_t character) { return character >= 0x2E80; }

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" ,.!?:;)%，。！？、：；）》」”…～";
    constexpr std::u32string_view kNeverLast = U"(（《「“";
    // These bans outrank the permissions below. As a space may not come first, a run of spaces
    // stays whole at the end of its line.
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == ' ' || before == '-' || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace

void TextLayout::Run(std::string_view text, const TextFormatting& formatting, Vec2 box, Font& font) {
    Parse(text, font);
    // A side of 0 or less sets no limit.
    const Vec2 limit{box.x > 0 ? box.x + kSlack : kUnlimited, box.y > 0 ? box.y + kSlack : kUnlimited};
    const float minSize = std::max(formatting.minSize, 1.0f);
    // From 20 the sizes tried are 20, 19.2, 18.43 and so on, the last being exactly the minimum.
    for (fontSize_ = formatting.size;; fontSize_ = std::max(fontSize_ * kShrinkStep, minSize)) {
        const bool splitWord = BreakLines(formatting.wrap ? limit.x / fontSize_ : kUnlimited);
        const float widest = std::ranges::max(lines_, {}, &Line::width).width;
        // The first line is 1 high and each further one adds the line height: 3 lines at 1.2 and
        // size 20 make 68.
        size_ = Vec2{widest, 1 + formatting.lineHeight * static_cast<float>(LineCount() - 1)} * fontSize_;
        // A split word counts as not fitting, so it is accepted only when the text can shrink no
        // further. The finite check ends the loop for an infinite or NaN size, which shrinking
        // would never change.
        const bool fits = !splitWord && size_.x <= limit.x && size_.y <= limit.y;
        if (fits || fontSize_ <= minSize || !IsFinite(fontSize_)) break;
    }
    Place(formatting, box);
}

void TextLayout::Parse(std::string_view text, Font& font) {
    items_.clear();
    while (!text.empty()) {
        if (const std::string_view sprite = TakeSpriteTag(text); !sprite.empty()) {
            items_.push_back({.sprite = sprite, .advance = kSpriteSize});
            continue;
        }
        const char32_t character = TakeCharacter(text);
        if (character < ' ' && character != '\n') continue;
        // Kerning goes to the item before, whose advance decides where this one starts.
        if (!items_.empty()) items_.back().advance += font.Kerning(items_.back().character, character);
        items_.push_back({.character = character, .advance = character == '\n' ? 0 : font.Advance(character)});
    }
}

bool TextLayout::BreakLines(float maxWidth) {
    lines_.clear();
    bool splitWord = false;
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const char32_t character = items_[i].character;
        // An icon stays with the value that follows it.
        const bool followsSprite = i >= 2 && items_[i - 1].character == ' ' && !items_[i - 2].sprite.empty();
        if (i > begin && !followsSprite && MayBreakBetween(items_[i - 1].character, character)) lastBreak = i;
        width += items_[i].advance;

        std::size_t end = i + 1;
        if (character != '\n') {
            // A space may overhang the limit, and the first item of a line is taken however wide
            // it is, so that each line makes progress.
            if (width <= maxWidth || character == ' ' || i == begin) continue;
            splitWord |= lastBreak <= begin;
            // With advances of 0.5 and a limit of 2, "ab cd" overflows at "d" and goes back to the
            // break before "c". With no break in the line, the word is cut before this item.
            end = lastBreak > begin ? lastBreak : i;
        }
        AddLine(begin, end);
        begin = end;
        // The loop's increment resumes at `end`, so items moved to the next line are measured
        // again there.
        i = end - 1;
        width = 0;
    }
    // Runs even for empty text, so there is always a line for Run to take the widest of.
    AddLine(begin, items_.size());
    return splitWord;
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
    Line line{begin, end};
    float pen = 0;
    for (std::size_t i = begin; i < end; ++i) {
        pen += items_[i].advance;
        // Spaces at the end do not widen the line, which would spoil its alignment.
        if (items_[i].character != ' ' && items_[i].character != '\n') line.width = pen;
    }
    lines_.push_back(line);
}

void TextLayout::Place(const TextFormatting& formatting, Vec2 box) {
    // An align.y of 1 is the top of the box and 0 the bottom: text 40 high in a box of 100 has its
    // top at 100 or at 40.
    const float top = (box.y - size_.y) * formatting.align.y + size_.y;
    float baseline = top - (0.5f + kMiddleHeight) * fontSize_;
    for (const Line& line : lines_) {
        float x = (box.x - line.width * fontSize_) * formatting.align.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            items_[i].pen = {x, baseline};
            x += items_[i].advance * fontSize_;
        }
        baseline -= formatting.lineHeight * fontSize_;
    }
}

}  // namespace engine

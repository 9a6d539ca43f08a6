/*
 * Checks how text is broken into lines, shrunk and aligned, with a font whose widths are easy to
 * work out. LaidOut runs one layout, and LinesOf turns its items back into strings by their
 * baselines. At size 20 a Latin character is 10 wide and a Chinese one 20, so a box 80 wide holds
 * eight or four.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Half a font size for a Latin character, a whole one for any other.
class FixedFont : public Font {
    float Advance(char32_t character) override { return character < 0x80 ? 0.5f : 1; }
    float Kerning(char32_t, char32_t) override { return 0; }
    GlyphBitmap Rasterise(char32_t, int, int) override { return {}; }
};

TextLayout LaidOut(std::string_view text, const TextFormatting& formatting, Vec2 box) {
    FixedFont font;
    TextLayout layout;
    layout.Run(text, formatting, box, font);
    return layout;
}

// A sprite reads as '@'.
std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    // No item is expected at this height, so the first one opens a line.
    float baseline = 1e9f;
    for (const TextLayout::Item& item : layout.Items()) {
        if (item.pen.y != std::exchange(baseline, item.pen.y)) lines.emplace_back();
        AppendCharacter(lines.back(), item.sprite.empty() ? item.character : U'@');
    }
    return lines;
}

TEST(TextLayout, Wraps) {
    // A full stop may not begin a line, so the character before it moves down too, and the sprite
    // stays with the number behind it.
    const struct {
        std::string_view text;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", {"one two ", "three"}}, {"a\nb", {"a\n", "b"}},
        {"abcdefghijk", {"abcdefgh", "ijk"}},     {"今天天气很好", {"今天天气", "很好"}},
        {"今天天气。好", {"今天天", "气。好"}},   {"pay <sprite name=T_钱> 100", {"pay ", "@ 100"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(LinesOf(LaidOut(text, {.size = 20, .minSize = 20, .wrap = true}, {80, 0})), lines) << text;
    }
}

TEST(TextLayout, ShrinksToFitButNotBelowTheMinimum) {
    EXPECT_EQ(LaidOut("abcd", {.size = 40}, {80, 40}).FontSize(), 40);
    // Eight characters are 4 times the size wide, so they fill 80 at size 20; the result may lie a
    // little below.
    EXPECT_NEAR(LaidOut("abcdabcd", {.size = 40}, {80, 40}).FontSize(), 19.6f, 0.4f);
    EXPECT_EQ(LaidOut("abcdabcd", {.size = 40, .minSize = 30}, {80, 40}).FontSize(), 30);
    EXPECT_LE(LaidOut("ab cd ef gh", {.size = 40, .wrap = true}, {80, 50}).Size().y, 50);
    // A word is shrunk before it is broken: at 40 this one would be 120 wide.
    EXPECT_THAT(LinesOf(LaidOut("abcdef", {.size = 40, .wrap = true}, {80, 200})), ElementsAre("abcdef"));
}

TEST(TextLayout, AlignsWithoutTrailingBlanks) {
    // Without its blanks the line is 20 wide, and half of the free 80 is 40; counting them would
    // give 30.
    EXPECT_EQ(LaidOut("ab  ", {.size = 20}, {100, 20}).Items()[0].pen.x, 40);
    EXPECT_EQ(LaidOut("ab  ", {.size = 20, .align = {1, 0}}, {100, 60}).Items()[0].pen, (Vec2{80, 3}));
    EXPECT_EQ(LaidOut("ab", {.size = 20, .align = {0, 1}}, {100, 60}).Items()[0].pen, (Vec2{0, 43}));
}

TEST(TextLayout, ReadsSpriteTagsAndShowsAnythingElseAsItStands) {
    EXPECT_EQ(LaidOut("<sprite name=T_钱> 5", {}, {}).Items()[0].sprite, "T_钱");
    EXPECT_THAT(LinesOf(LaidOut("1 < 2 <sprite name=x", {}, {})), ElementsAre("1 < 2 <sprite name=x"));
    // 0xFF is one bad byte and 0xE9 0x92 is the beginning of a three-byte character; each gives
    // one replacement character.
    EXPECT_THAT(LinesOf(LaidOut("a\xFF\xE9\x92", {}, {})), ElementsAre("a\uFFFD\uFFFD"));
}

}  // namespace
}  // namespace engine

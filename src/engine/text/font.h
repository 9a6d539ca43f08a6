// A typeface, as text layout and the glyph cache need it. Lengths are fractions of the font size unless in pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;                        // pixels from the pen to the bitmap's left edge
    int top = 0;                         // pixels from the baseline up to the bitmap's top edge
    std::vector<std::uint8_t> coverage;  // rows from the top
};

class Font {
public:
    virtual ~Font() = default;

    [[nodiscard]] virtual float Advance(char32_t character) = 0;
    [[nodiscard]] virtual float Kerning(char32_t left, char32_t right) = 0;

    // With an `outline` above 0, the bitmap is the band reaching that many pixels either side of the glyph's edge.
    [[nodiscard]] virtual GlyphBitmap Rasterise(char32_t character, int pixelSize, int outline) = 0;
};

// Each character comes from the first of the font files that has it. Throws, naming the file, when one cannot be read.
[[nodiscard]] std::unique_ptr<Font> OpenFont(const std::vector<std::string>& files);

}  // namespace engine

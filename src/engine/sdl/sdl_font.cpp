// Fonts read and rasterised by SDL_ttf.
#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// SDL_ttf measures in whole pixels, so measuring is done at a size where that is precise enough for any other.
constexpr int kMeasuringSize = 1000;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Library {
    Library() {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
    ~Library() { TTF_Quit(); }
};

// The part of a rendered glyph that has any ink, placed relative to a pen at (penX, baseline) on the surface.
GlyphBitmap CropInk(const SDL_Surface& surface, int penX, int baseline) {
    const auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
    };
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (left >= right) return {};

    GlyphBitmap bitmap{.width = right - left, .height = bottom - top, .left = left - penX, .top = baseline - top};
    bitmap.coverage.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) bitmap.coverage.push_back(alphaAt(x, y));
    }
    return bitmap;
}

class SdlFont final : public Font {
public:
    explicit SdlFont(const std::vector<std::string>& files) {
        for (const std::string& file : files) {
            Face face(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
            if (!face) throw std::runtime_error(file + ": cannot read the font: " + TTF_GetError());
            TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
            faces_.push_back(std::move(face));
        }
    }

    float Advance(char32_t character) override {
        const auto [entry, isNew] = advances_.try_emplace(character);
        if (isNew) {
            int advance = 0;
            TTF_GlyphMetrics32(FaceFor(character, kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr,
                               &advance);
            entry->second = static_cast<float>(advance) / kMeasuringSize;
        }
        return entry->second;
    }

    float Kerning(char32_t left, char32_t right) override {
        // Digits stay unkerned, so that a running counter does not shiver.
        const auto kerns = [](char32_t c) { return c > ' ' && c < 0x7F && (c < '0' || c > '9'); };
        if (!kerns(left) || !kerns(right)) return 0;
        const auto [entry, isNew] = kernings_.try_emplace(left << 8 | right);
        if (isNew) entry->second = MeasureKerning(left, right);
        return entry->second;
    }

    GlyphBitmap Rasterise(char32_t character, int pixelSize, int outline) override {
        TTF_Font* face = FaceFor(character, pixelSize);
        int minX = 0, maxY = 0;
        TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr);
        // SDL_ttf moves the pen in by as much as the glyph and its outline would stick out of the surface.
        const int penX = std::max(0, -minX) + outline;
        const int baseline = std::max(TTF_FontAscent(face), maxY) + outline;
        TTF_SetFontOutline(face, outline);
        const Surface surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), SDL_FreeSurface);
        return surface ? CropInk(*surface, penX, baseline) : GlyphBitmap{};
    }

private:
    TTF_Font* FaceFor(char32_t character, int pixelSize) {
        const auto found = std::ranges::find_if(
            faces_, [&](const Face& face) { return TTF_GlyphIsProvided32(face.get(), character); });
        TTF_Font* face = (found != faces_.end() ? *found : faces_.front()).get();
        TTF_SetFontOutline(face, 0);
        TTF_SetFontSize(face, pixelSize);
        return face;
    }

    // Only shaping sees an OpenType font's kerning. The blanks keep overhanging ink out of the measure.
    float MeasureKerning(char32_t left, char32_t right) {
        const float apart = 2 * Advance(' ') + Advance(left) + Advance(right);
        std::string pair;
        for (const char32_t character : {U' ', left, right, U' '}) AppendCharacter(pair, character);
        int width = 0;
        if (TTF_SizeUTF8(FaceFor(left, kMeasuringSize), pair.c_str(), &width, nullptr) != 0) return 0;
        return static_cast<float>(width) / kMeasuringSize - apart;
    }

    Library library_;
    std::vector<Face> faces_;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<char32_t, float> kernings_;
};

}  // namespace

std::unique_ptr<Font> OpenFont(const std::vector<std::string>& files) { return std::make_unique<SdlFont>(files); }

}  // namespace engine

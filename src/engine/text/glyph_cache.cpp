/*
 * Get answers from a map, and on a miss has the font draw the glyph, copies it into a texture page
 * and remembers where it went. Pages are filled in shelves, rows of equal height, and a full page
 * is followed by a new one. Glyphs and pages are kept until the cache is destroyed, because each
 * glyph points at its page.
 */
#include "engine/text/glyph_cache.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/assets/atlas.h"
#include "engine/text/font.h"

namespace engine {
namespace {

constexpr int kExtraPageWidth = 2048;
constexpr int kExtraPageHeight = 1024;
constexpr int kShelfStep = 8;
constexpr int kMargin = 1;  // Transparent pixels around a glyph, so that filtering fades its edge out.

}  // namespace

GlyphCache::GlyphCache(Assets& assets) : assets_(assets) {}
GlyphCache::~GlyphCache() = default;

Font& GlyphCache::GetFont() {
    if (!font_) font_ = OpenFont({assets_.FullPath("fonts/main.ttf"), assets_.FullPath("fonts/fallback.ttf")});
    return *font_;
}

int GlyphCache::RasterSizeFor(float pixelSize) {
    // Drawing a glyph up to twice smaller than it was rasterised keeps it sharp between whole pixels, which small
    // text needs most.
    constexpr int kSizes[] = {16, 22, 30, 40, 54, 72, 100, 140, 200};
    // Small text asks for more than its own size: 20 gives 27 and so 30, while 40 gives 40.
    // Anything above the largest size gets the largest.
    const float wanted = pixelSize * (pixelSize < 40 ? 1.35f : 1);
    for (const int size : kSizes) {
        if (float(size) >= wanted) return size;
    }
    return std::end(kSizes)[-1];
}

const Glyph& GlyphCache::Get(char32_t character, int rasterSize, int outline) {
    // The character takes the upper 32 bits, then the size and the outline 16 each. An outline
    // outside 0 to 65535 would run into the size.
    const std::uint64_t key = std::uint64_t{character} << 32 | unsigned(rasterSize << 16 | outline);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    // The right side runs first, so a font that throws leaves no blank entry behind. The reference
    // returned outlives later insertions, as map elements do not move.
    return glyphs_[key] = Rasterise(character, rasterSize, outline);
}

Glyph GlyphCache::Rasterise(char32_t character, int rasterSize, int outline) {
    const GlyphBitmap bitmap = GetFont().Rasterise(character, rasterSize, outline);
    // The empty glyph is cached too, so a space is not rasterised again.
    if (bitmap.coverage.empty()) return {};

    std::vector<Pixel> pixels;
    pixels.reserve(bitmap.coverage.size());
    for (const std::uint8_t alpha : bitmap.coverage) pixels.push_back({alpha, alpha, alpha, alpha});

    const PixelRect cell = Reserve(bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin);
    Texture& page = *page_.texture;
    page.Write({cell.x + kMargin, cell.y + kMargin, bitmap.width, bitmap.height}, pixels.data());

    // The lower left corner, with y upwards from the baseline. With a top of 20, a height of 24
    // and the margin of 1, it lies at -5.
    const Vec2 corner{float(bitmap.left - kMargin), float(bitmap.top - bitmap.height - kMargin)};
    const Vec2 size{float(cell.width), float(cell.height)};
    return {&page, page.UvOf(cell), Rect::FromSize(corner / float(rasterSize), size / float(rasterSize))};
}

PixelRect GlyphCache::Reserve(int width, int height) {
    // Rounded up to a whole step so that glyphs of similar height share a shelf: 23 becomes 24.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height != shelfHeight || shelf.used + width > page_.area.width) continue;
        return {std::exchange(shelf.used, shelf.used + width), shelf.y, width, height};
    }

    int y = shelves_.empty() ? page_.area.y : shelves_.back().y + shelves_.back().height;
    if (y + shelfHeight > page_.area.y + page_.area.height) {
        TurnPage();
        y = page_.area.y;
    }
    shelves_.push_back({y, shelfHeight, width});
    return {0, y, width, height};
}

// The first page is the atlas's blank rows, where text shares its draw calls with the sprites.
void GlyphCache::TurnPage() {
    // Shelves describe the newest page only, so room left on the old one is given up.
    shelves_.clear();
    if (page_.texture) {
        // Held by pointer, so a growing vector does not move the textures that glyphs refer to.
        extraPages_.push_back(std::make_unique<Texture>(kExtraPageWidth, kExtraPageHeight));
        page_ = {extraPages_.back().get(), {0, 0, kExtraPageWidth, kExtraPageHeight}};
    } else {
        page_ = assets_.GetAtlas().BlankArea();
    }
}

}  // namespace engine

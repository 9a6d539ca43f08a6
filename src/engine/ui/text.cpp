/*
 * Lays out a string and draws it as textured quads. There are two caches: the layout, run when
 * Layout is next asked for, and the quads, rebuilt in Draw when the raster size or outline
 * thickness differs from the one they were built with. Changes to the text, font size or rectangle
 * go through Invalidate, which marks both stale.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/text/glyph_cache.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr float kMaxOutlineWidth = 0.5f;

}  // namespace

void Text::Read(Fields& fields) {
    fields("text", text_);
    fields("size", formatting_.size);
    fields("minSize", formatting_.minSize);
    if (Alignment align; fields("align", align)) formatting_.align = align.fractions;
    fields("wrap", formatting_.wrap);
    fields("lineHeight", formatting_.lineHeight);
    fields("outline", outlineColor);
    fields("outlineWidth", outlineWidth_);
    fields("fit", fit_);
    Graphic::Read(fields);
    // Written as a negated range so that NaN fails too.
    if (!(outlineWidth_ >= 0 && outlineWidth_ <= kMaxOutlineWidth)) fields.Fail("outlineWidth runs from 0 to 0.5");
    Invalidate();
}

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    Invalidate();
}

void Text::SetFontSize(float size) {
    formatting_.size = size;
    Invalidate();
}

void Text::OnResized() { Invalidate(); }

// The flags are set before Layout is asked for, so the fit uses fresh measurements. FitTo may come
// back here through OnResized; that ends once the measured size equals the rectangle's.
void Text::Invalidate() {
    layoutStale_ = true;
    builtRasterSize_ = 0;
    RectTransform& rect = GetRect();
    if (fit_.width || fit_.height) rect.FitTo(Layout().Size(), fit_);
}

const TextLayout& Text::Layout() const {
    if (layoutStale_) {
        const Vec2 size = Graphic::LocalBounds().Size();
        // A fitted side is passed as 0 because its present length came from the text itself.
        const Vec2 box{fit_.width ? 0 : size.x, fit_.height ? 0 : size.y};
        layout_.Run(text_, formatting_, box, Engine::Current().GetGlyphs().GetFont());
        layoutStale_ = false;
    }
    return layout_;
}

// The text may overflow its box: 140 wide in a box of 100, aligned at 0.5, it starts 20 before the
// left edge. The margin covers the widest outline allowed, whatever the width in use.
Rect Text::LocalBounds() const {
    const Rect box = Graphic::LocalBounds();
    const Vec2 size = Layout().Size();
    const Rect used = Rect::FromSize(box.min + (box.Size() - size) * formatting_.align, size);
    return used.Grown(formatting_.size * kMaxOutlineWidth).Including(box.min).Including(box.max);
}

void Text::Draw(DrawList& list) {
    if (text_.empty()) return;
    const int rasterSize = GlyphCache::RasterSizeFor(Layout().FontSize() * list.PixelsPerLocalUnit());
    // In whole raster pixels: 0.12 at raster size 48 is 5.76 and becomes 6, while at size 4 it is
    // 0.48 and the outline disappears.
    const int outline = outlineColor.a > 0 ? static_cast<int>(std::lround(outlineWidth_ * float(rasterSize))) : 0;
    // Colours are given at drawing time, so a change of colour needs no new quads unless the
    // outline appears or vanishes.
    if (rasterSize != builtRasterSize_ || outline != builtOutline_) BuildQuads(rasterSize, outline);

    // The outlines go first, so that none covers a neighbouring letter.
    for (const GlyphQuad& quad : outlines_) list.AddQuad(*quad.texture, quad.area, quad.uv, outlineColor);
    // The alpha is left to Tint, which also carries it to the outline and sprites.
    for (const GlyphQuad& quad : letters_) list.AddQuad(*quad.texture, quad.area, quad.uv, color.WithAlpha(1));
    for (const InlineSprite& inlined : sprites_) list.AddSprite(*inlined.sprite, inlined.area, kWhite);
}

// Reads layout_ directly, so Layout must have run first, as it has in Draw.
void Text::BuildQuads(int rasterSize, int outline) {
    builtRasterSize_ = rasterSize;
    builtOutline_ = outline;
    outlines_.clear();
    letters_.clear();
    sprites_.clear();
    if (outline > 0) AddGlyphs(outlines_, rasterSize, outline);
    AddGlyphs(letters_, rasterSize, 0);
    for (const TextLayout::Item& item : layout_.Items()) {
        if (!item.sprite.empty()) AddInlineSprite(item);
    }
}

Vec2 Text::LayoutOrigin() const {
    // A side that fits the text was laid out as an edge with no length.
    const Vec2 align = formatting_.align;
    return Graphic::LocalBounds().At({fit_.width ? align.x : 0, fit_.height ? align.y : 0});
}

void Text::AddGlyphs(std::vector<GlyphQuad>& quads, int rasterSize, int outline) const {
    GlyphCache& glyphs = Engine::Current().GetGlyphs();
    const Vec2 origin = LayoutOrigin();
    const float size = layout_.FontSize();
    for (const TextLayout::Item& item : layout_.Items()) {
        if (item.character <= ' ') continue;
        const Glyph& glyph = glyphs.Get(item.character, rasterSize, outline);
        if (!glyph.texture) continue;
        // Glyph areas are in font sizes, so the raster size affects the texture and not where the
        // quad lies.
        const Rect area = Rect::FromSize(origin + item.pen + glyph.area.min * size, glyph.area.Size() * size);
        quads.push_back({glyph.texture, area, glyph.uv});
    }
}

void Text::AddInlineSprite(const TextLayout::Item& item) {
    Assets& assets = Engine::Current().GetAssets();
    // The text is tried as an asset key first and, failing that, as the sprite's own name. A
    // missing sprite is logged at each rebuild and left out.
    const std::string* path = assets.PathOfKey(item.sprite);
    const Sprite* sprite = assets.Find<Sprite>(path ? std::string_view(*path) : item.sprite);
    if (!sprite) return LogError(Object().Path() + ": there is no inline sprite " + std::string(item.sprite));

    const float side = TextLayout::kSpriteSize * layout_.FontSize();
    // Taking off half the side centres the square at kMiddleHeight above the pen.
    const Vec2 corner = LayoutOrigin() + item.pen + Vec2{0, TextLayout::kMiddleHeight * layout_.FontSize() - side / 2};
    sprites_.push_back({sprite, Contained(sprite->size, Rect::FromSize(corner, {side, side}))});
}

}  // namespace engine

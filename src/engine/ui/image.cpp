/*
 * Draws a sprite into the object's rectangle in the way its fit asks. Natural fit splits in two: a
 * sprite with a border goes to DrawSliced, which adjusts a copy of the style, and any other is
 * centred with its proportions kept.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"

namespace engine {

Rect Contained(Vec2 size, const Rect& area) {
    // The tighter side decides: 200 by 100 in an area of 100 by 100 is scaled by 0.5 to 100 by 50.
    const Vec2 fitted = size * std::min(area.Width() / size.x, area.Height() / size.y);
    return Rect::FromSize(area.Center() - fitted / 2, fitted);
}

void Image::Read(Fields& fields) {
    fields("sprite", sprite);
    fields.Choice("fit", fit_, {{"natural", Fit::Natural}, {"stretch", Fit::Stretch}, {"tile", Fit::Tile}});
    fields("pixelSize", style_.pixelSize);
    fields("flipX", style_.flipX);
    fields("flipY", style_.flipY);
    fields("fill", style_.fill);
    fields("fillFrom", style_.fillFrom);
    fields("blend", blend_);
    Graphic::Read(fields);
    if (fit_ == Fit::Tile) style_.fit = SpriteStyle::Fit::Tile;
    // A rectangle that already has a size keeps it; otherwise the sprite, read above, supplies
    // one.
    if (!GetRect().HasSize()) SetNativeSize();
}

void Image::SetNativeSize() {
    if (sprite) GetRect().SetSize(sprite->size);
}

void Image::Draw(DrawList& list) {
    if (!sprite) return;
    list.SetBlend(blend_);
    const Rect area = LocalBounds();
    if (fit_ != Fit::Natural) return list.AddSprite(*sprite, area, kWhite, style_);
    if (sprite->HasBorder()) return DrawSliced(list, area);
    list.AddSprite(*sprite, Contained(sprite->size, area), kWhite, style_);
}

void Image::DrawSliced(DrawList& list, Rect area) const {
    SpriteStyle style = style_;
    style.fit = SpriteStyle::Fit::Slice;

    // In a rectangle too small for the borders they shrink both ways alike, so that round corners stay round.
    const Edges& border = sprite->border;
    const Vec2 borders{border.left + border.right, border.top + border.bottom};
    // Borders of 40 and 40 in a width of 60 limit the pixel size to 0.75.
    if (borders.x > 0) style.pixelSize = std::min(style.pixelSize, area.Width() / borders.x);
    if (borders.y > 0) {
        style.pixelSize = std::min(style.pixelSize, area.Height() / borders.y);
    } else {
        // With no top or bottom border, the sprite's whole height has to fit instead.
        style.pixelSize = std::min(style.pixelSize, area.Height() / sprite->size.y);
    }

    // A bar keeps its rounded end as it fills, and is only cut once it is shorter than its two ends.
    if (style.fillFrom == FillFrom::Left && style.fill > 0 && style.fill < 1) {
        const float filled = area.Width() * style.fill;
        // At width 200 with ends of 20 each, a fill of 0.5 draws 100 uncut. A fill of 0.1 wants
        // 20, so 40 is drawn and cut to half.
        const float drawn = std::max(filled, borders.x * style.pixelSize);
        area.max.x = area.min.x + drawn;
        style.fill = filled / drawn;
    }
    list.AddSprite(*sprite, area, kWhite, style);
}

}  // namespace engine

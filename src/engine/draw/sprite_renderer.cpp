/*
 * Loads a sprite's drawing settings from named fields, works out the rectangle it covers around
 * its pivot, and adds it to a draw list. Draw() takes its rectangle from LocalBounds(), so the
 * picture and the reported bounds agree. Without a sprite the bounds are empty and nothing is
 * drawn.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/assets/fields.h"

namespace engine {

void SpriteRenderer::Read(Fields& fields) {
    fields("sprite", sprite);
    Renderer::Read(fields);
    // Must come before "fit" is read, so that a fit given in the data can still replace Slice.
    if (fields("size", size)) style.fit = SpriteStyle::Fit::Slice;
    fields("fit", style.fit);
    fields("flipX", style.flipX);
    fields("flipY", style.flipY);
    fields("fill", style.fill);
    fields("fillFrom", style.fillFrom);
    fields("blend", blend);
    fields("floats", properties_);
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    // Mirroring keeps the pivot on the origin: 0.25 across becomes 0.75, so the rectangle runs
    // from -0.75 to 0.25 of the width.
    const Vec2 pivot{style.flipX ? 1 - sprite->pivot.x : sprite->pivot.x,
                     style.flipY ? 1 - sprite->pivot.y : sprite->pivot.y};
    return Rect::AroundPivot(size.value_or(sprite->size / kPixelsPerUnit), pivot);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    // A copy, so that the fade never overwrites the stored fill. A fade of 0.25 leaves the bottom
    // 0.75 showing.
    SpriteStyle shown = style;
    if (const float fade = GetFloat(kFadeAmount); !(fade <= 0)) {
        shown.fill = 1 - fade;
        shown.fillFrom = FillFrom::Bottom;
    }
    list.SetBlend(blend);
    list.AddSprite(*sprite, LocalBounds(), kWhite, shown);
}

void Decode(const DataNode& node, FillFrom& value) {
    using enum FillFrom;
    value = DecodeChoice<FillFrom>(node, {{"left", Left},
                                          {"right", Right},
                                          {"bottom", Bottom},
                                          {"top", Top},
                                          {"clockwise", Clockwise},
                                          {"anticlockwise", Anticlockwise}});
}

void Decode(const DataNode& node, SpriteStyle::Fit& value) {
    using enum SpriteStyle::Fit;
    value = DecodeChoice<SpriteStyle::Fit>(node, {{"stretch", Stretch}, {"slice", Slice}, {"tile", Tile}});
}

void Decode(const DataNode& node, Blend& value) {
    value = DecodeChoice<Blend>(node, {{"normal", Blend::Normal}, {"additive", Blend::Additive}});
}

}  // namespace engine

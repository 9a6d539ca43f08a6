/*
 * Hands a sprite's rectangle within its texture to the renderer as four float properties. OnStart
 * does so once and then disables the behaviour, unless it is set to repeat the work in each late
 * update. It serves objects with a SpriteRenderer or an Image.
 */
#include "client/set_atlas_uvs.h"

#include "engine/assets/fields.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/image.h"

namespace game {
namespace {

using engine::Handle;

const engine::Sprite* SpriteOf(Handle<engine::Renderer> renderer) {
    if (const auto image = renderer.As<engine::Image>()) return image->sprite;
    // What is not an Image must be a SpriteRenderer here, as FindRenderer returns nothing else.
    return renderer.As<engine::SpriteRenderer>()->sprite;
}

void SetUvs(engine::Renderer& renderer, const engine::Rect& uvs) {
    renderer.SetFloat("_MinXUV", uvs.min.x);
    renderer.SetFloat("_MaxXUV", uvs.max.x);
    renderer.SetFloat("_MinYUV", uvs.min.y);
    renderer.SetFloat("_MaxYUV", uvs.max.y);
}

}  // namespace

void SetAtlasUvs::Read(engine::Fields& fields) { fields("everyFrame", updateEveryFrame_); }

void SetAtlasUvs::GetAndSetUVs() {
    const auto renderer = FindRenderer();
    const engine::Sprite* sprite = renderer ? SpriteOf(renderer) : nullptr;
    if (!sprite) return;
    const engine::UvRect& uv = sprite->uv;
    // Growing the rectangle from one corner keeps min below max for a flipped sprite too: corners
    // (0.5, 0.75) and (0.25, 0.25) give min (0.25, 0.25) and max (0.5, 0.75).
    SetUvs(*renderer, engine::Rect{uv.bottomLeft, uv.bottomLeft}.Including(uv.topRight));
}

void SetAtlasUvs::ResetAtlasUvs() {
    // Sets the full range from 0 to 1. While updates run every frame, the next one overwrites it.
    if (const auto renderer = FindRenderer()) SetUvs(*renderer, {{0, 0}, {1, 1}});
}

void SetAtlasUvs::UpdateEveryFrame(bool update) {
    updateEveryFrame_ = update;
    // OnStart may have disabled the behaviour, and updates would not resume without this.
    if (update) SetEnabled(true);
}

void SetAtlasUvs::OnStart() {
    GetAndSetUVs();
    if (!updateEveryFrame_) SetEnabled(false);
}

void SetAtlasUvs::OnLateUpdate(float) {
    if (updateEveryFrame_) GetAndSetUVs();
}

Handle<engine::Renderer> SetAtlasUvs::FindRenderer() {
    if (const auto sprite = Object().Get<engine::SpriteRenderer>()) return sprite;
    if (const auto image = Object().Get<engine::Image>()) return image;
    // With neither renderer there is nothing to serve, so the behaviour removes itself and callers
    // must handle the null.
    Destroy();
    return nullptr;
}

}  // namespace game

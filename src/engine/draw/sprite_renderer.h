// Shows a sprite in the world.
#pragma once

#include <optional>
#include <string_view>

#include "engine/draw/draw_list.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    // The property that hides the sprite from the top down: all of it shows at 0, none at 1.
    static constexpr std::string_view kFadeAmount = "_FadeAmount";

    void Read(Fields& fields) override;
    [[nodiscard]] Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

    const Sprite* sprite = nullptr;
    std::optional<Vec2> size;                            // In world units; the sprite's own unless set.
    SpriteStyle style{.pixelSize = 1 / kPixelsPerUnit};  // Flips mirror it about its pivot.
    Blend blend = Blend::Normal;
};

// For Fields: left, right, bottom, top, clockwise, anticlockwise; stretch, slice, tile; normal, additive.
class DataNode;
void Decode(const DataNode& node, FillFrom& value);
void Decode(const DataNode& node, SpriteStyle::Fit& value);
void Decode(const DataNode& node, Blend& value);

}  // namespace engine

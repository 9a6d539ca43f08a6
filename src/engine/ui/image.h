// Shows a sprite in an interface rectangle.
#pragma once

#include "engine/draw/draw_list.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    // Natural nine-slices a sprite that has a border, and keeps the proportions of any other.
    enum class Fit { Natural, Stretch, Tile };

    void Read(Fields& fields) override;
    void Draw(DrawList& list) override;

    // Gives the rectangle the sprite's own size.
    void SetNativeSize();

    [[nodiscard]] float FillAmount() const { return style_.fill; }
    // Clamped to between 0 and 1. NaN shows nothing.
    void SetFillAmount(float amount) { style_.fill = amount > 0 ? Clamp01(amount) : 0; }

    const Sprite* sprite = nullptr;  // With none, nothing is drawn.

private:
    void DrawSliced(DrawList& list, Rect area) const;

    Fit fit_ = Fit::Natural;
    SpriteStyle style_;
    Blend blend_ = Blend::Normal;
};

// The largest rectangle with the proportions of `size` in the middle of `area`.
[[nodiscard]] Rect Contained(Vec2 size, const Rect& area);

}  // namespace engine

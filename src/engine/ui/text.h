// Shows a string in an interface rectangle. <sprite name=KEY> in it shows the sprite of that asset key or name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/texture.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

struct Sprite;

// `color` is the letters' colour; its alpha also fades the outline and the inline sprites.
class Text : public Graphic, public ResizeListener {
public:
    void Read(Fields& fields) override;
    [[nodiscard]] Rect LocalBounds() const override;
    [[nodiscard]] Color Tint() const override { return kWhite.WithAlpha(color.a); }
    void Draw(DrawList& list) override;

    [[nodiscard]] const std::string& GetText() const { return text_; }
    // Costs nothing when it is the text already shown.
    void SetText(std::string_view text);

    // As authored: what is drawn is smaller when the text would not fit.
    [[nodiscard]] float FontSize() const { return formatting_.size; }
    void SetFontSize(float size);

    // The room that the text takes up, and the font size it is drawn at.
    [[nodiscard]] const TextLayout& Layout() const;

    Color outlineColor{0, 0, 0, 0};

protected:
    void OnResized() override;

private:
    struct GlyphQuad {
        const Texture* texture;
        Rect area;
        UvRect uv;
    };
    struct InlineSprite {
        const Sprite* sprite;
        Rect area;
    };

    void Invalidate();
    [[nodiscard]] Vec2 LayoutOrigin() const;
    void BuildQuads(int rasterSize, int outline);
    void AddGlyphs(std::vector<GlyphQuad>& quads, int rasterSize, int outline) const;
    void AddInlineSprite(const TextLayout::Item& item);

    std::string text_;
    TextFormatting formatting_;
    float outlineWidth_ = 0.12f;  // In font sizes.
    FitSides fit_;

    mutable TextLayout layout_;
    mutable bool layoutStale_ = true;
    int builtRasterSize_ = 0;  // 0 when the quads are stale.
    int builtOutline_ = 0;
    std::vector<GlyphQuad> outlines_;
    std::vector<GlyphQuad> letters_;
    std::vector<InlineSprite> sprites_;
};

}  // namespace engine

// How a sprite becomes quads: stretched, nine-sliced, tiled, and partly filled.
#include <algorithm>
#include <cmath>

#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"

namespace engine {
namespace {

// Filtering blends two texels each way, so it starts to skip some when a texel is smaller than this on screen.
constexpr float kSmallestTexel = 0.47f;
constexpr int kMostTiles = 4096;

constexpr Rect kWhole{{0, 0}, {1, 1}};

// Where `point` lies in `rect`, in fractions of its size.
Vec2 FractionsOf(const Rect& rect, Vec2 point) {
    return {(point.x - rect.min.x) / rect.Width(), (point.y - rect.min.y) / rect.Height()};
}

Rect PartOf(const Rect& rect, const Rect& fractions) { return {rect.At(fractions.min), rect.At(fractions.max)}; }

Rect FractionsOf(const Rect& rect, const Rect& part) {
    return {FractionsOf(rect, part.min), FractionsOf(rect, part.max)};
}

Vec2 UvAt(const UvRect& uv, Vec2 fractions) { return Rect{uv.bottomLeft, uv.topRight}.At(fractions); }

Rect FilledFractions(float fill, FillFrom from) {
    switch (from) {
        case FillFrom::Right:
            return {{1 - fill, 0}, {1, 1}};
        case FillFrom::Bottom:
            return {{0, 0}, {1, fill}};
        case FillFrom::Top:
            return {{0, 1 - fill}, {1, 1}};
        default:
            return {{0, 0}, {fill, 1}};
    }
}

// The four lines that cut a length into three slices. Margins that do not fit shrink together.
std::array<float, 4> Cuts(float start, float end, float first, float last) {
    const float shrink = first + last > end - start ? (end - start) / (first + last) : 1;
    return {start, start + first * shrink, end - last * shrink, end};
}

// Where a ray from `from`, inside `rect`, leaves it.
Vec2 ExitPoint(const Rect& rect, Vec2 from, Vec2 direction) {
    const auto reach = [](float toMin, float toMax, float step) {
        return step == 0 ? kEverywhere.max.x : (step > 0 ? toMax : toMin) / step;
    };
    const Vec2 toMin = rect.min - from;
    const Vec2 toMax = rect.max - from;
    return from + direction * std::min(reach(toMin.x, toMax.x, direction.x), reach(toMin.y, toMax.y, direction.y));
}

}  // namespace

class DrawList::SpritePainter {
public:
    // `texelSize` is how long a pixel of the sprite is drawn, in local units.
    SpritePainter(DrawList& list, const Sprite& sprite, Color color, float texelSize)
        : list_(list),
          sprite_(sprite),
          color_(color),
          uv_(texelSize * list.PixelsPerLocalUnit() < kSmallestTexel ? sprite.halfUv : sprite.uv) {}

    void Stretch(const Rect& area) const {
        list_.AddQuad(*sprite_.texture, PartOf(area, sprite_.trimmed), uv_, color_);
    }

    // Stretches `source` (fractions of the authored picture) over `target`, and shows what lies in `window`.
    void Piece(const Rect& source, const Rect& target, const Rect& window) const {
        if (source.IsEmpty() || target.IsEmpty()) return;
        const Rect picture = PartOf(target, FractionsOf(source, sprite_.trimmed));
        const Rect shown = target.Intersection(window).Intersection(picture);
        const Rect part = FractionsOf(picture, shown);
        list_.AddQuad(*sprite_.texture, shown, {UvAt(uv_, part.min), UvAt(uv_, part.max)}, color_);
    }

    void Slice(const Rect& area, float pixelSize, const Rect& window) const {
        const auto [left, top, right, bottom] = sprite_.border;
        const auto us = Cuts(0, 1, left / sprite_.size.x, right / sprite_.size.x);
        const auto vs = Cuts(0, 1, bottom / sprite_.size.y, top / sprite_.size.y);
        const auto xs = Cuts(area.min.x, area.max.x, left * pixelSize, right * pixelSize);
        const auto ys = Cuts(area.min.y, area.max.y, bottom * pixelSize, top * pixelSize);
        // Margins may meet in the picture; a hairline between them is then what stretches.
        const Vec2 hairline{0.01f / sprite_.size.x, 0.01f / sprite_.size.y};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const Vec2 from{us[column], vs[row]};
                const Rect source = Rect{from, from + hairline}.Including({us[column + 1], vs[row + 1]});
                Piece(source, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}}, window);
            }
        }
    }

    // From the bottom left corner.
    void Tile(const Rect& area, float pixelSize, const Rect& window) const {
        const Vec2 tile = sprite_.size * pixelSize;
        const Vec2 count{std::ceil(area.Width() / tile.x), std::ceil(area.Height() / tile.y)};
        if (!(count.x >= 1 && count.y >= 1 && count.x * count.y <= kMostTiles)) return;
        const auto corner = [&](int column, int row) { return area.min + tile * Vec2{float(column), float(row)}; };
        for (int row = 0; row < int(count.y); ++row) {
            for (int column = 0; column < int(count.x); ++column) {
                Piece(kWhole, {corner(column, row), corner(column + 1, row + 1)}, window);
            }
        }
    }

    // A fan of triangles around the middle, from twelve o'clock through the corners that the sweep has passed.
    void Sweep(const Rect& area, float fill, bool clockwise) const {
        const Rect picture = PartOf(area, sprite_.trimmed);
        const Vec2 middle = area.Center();
        if (!picture.Contains(middle)) return;
        const float side = clockwise ? 1 : -1;
        const float sweep = fill * 2 * kPi;

        Vec2 last{middle.x, picture.max.y};
        const auto fanTo = [&](Vec2 next) {
            const auto uvOf = [&](Vec2 point) { return UvAt(uv_, FractionsOf(picture, point)); };
            list_.AddQuad(*sprite_.texture, Corners{middle, last, next, next},
                          Corners{uvOf(middle), uvOf(last), uvOf(next), uvOf(next)}, color_);
            last = next;
        };
        const float first = clockwise ? 1 : 0;
        for (const Vec2 fractions : {Vec2{first, 1}, Vec2{first, 0}, Vec2{1 - first, 0}, Vec2{1 - first, 1}}) {
            const Vec2 toCorner = picture.At(fractions) - middle;
            if (kPi + std::atan2(-side * toCorner.x, -toCorner.y) < sweep) fanTo(middle + toCorner);
        }
        fanTo(ExitPoint(picture, middle, {side * std::sin(sweep), std::cos(sweep)}));
    }

private:
    DrawList& list_;
    const Sprite& sprite_;
    Color color_;
    UvRect uv_;
};

void DrawList::AddSprite(const Sprite& sprite, const Affine& placement, Color color) {
    const Affine outer = localToPixels_;
    localToPixels_ = outer * placement;
    SpritePainter(*this, sprite, color, 1 / kPixelsPerUnit).Stretch(sprite.Bounds());
    localToPixels_ = outer;
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, Color color, const SpriteStyle& style) {
    using enum SpriteStyle::Fit;
    if (area.IsEmpty() || !IsFinite(area.Size()) || !IsFinite(style.fill) || style.fill <= 0) return;

    const Affine outer = localToPixels_;
    if (style.flipX || style.flipY) {
        const Vec2 mirror{style.flipX ? -1.0f : 1.0f, style.flipY ? -1.0f : 1.0f};
        localToPixels_ = outer * Affine::From(area.Center() - area.Center() * mirror, 0, mirror);
    }

    const auto fit = style.fit == Slice && !sprite.HasBorder() ? Stretch : style.fit;
    const float stretch = std::max(area.Width() / sprite.size.x, area.Height() / sprite.size.y);
    const SpritePainter painter(*this, sprite, color, fit == Stretch ? stretch : style.pixelSize);
    const bool isFull = style.fill >= 1;
    const Rect window = isFull ? area : PartOf(area, FilledFractions(style.fill, style.fillFrom));

    if (!isFull && (style.fillFrom == FillFrom::Clockwise || style.fillFrom == FillFrom::Anticlockwise)) {
        painter.Sweep(area, style.fill, style.fillFrom == FillFrom::Clockwise);
    } else if (fit == Slice) {
        painter.Slice(area, style.pixelSize, window);
    } else if (fit == Tile) {
        painter.Tile(area, style.pixelSize, window);
    } else if (isFull) {
        painter.Stretch(area);
    } else {
        painter.Piece(kWhole, area, window);
    }
    localToPixels_ = outer;
}

}  // namespace engine

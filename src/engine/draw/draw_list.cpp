/*
 * Gathers quads in pixels and groups them into batches. Begin empties the list for a target of a
 * given size; BeginRenderer then sets the transform, tint, blend and clip that the following quads
 * share, so it has to come before them. AddFill and the AddQuad for a Rect both end in the AddQuad
 * for corners, which drops what would not show.
 */
#include "engine/draw/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/sprite.h"

namespace engine {
namespace {

// Further out than this, a float no longer holds a position to within a pixel.
constexpr float kFarthestPixel = 4e6f;

// NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a library call on every quad
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }

// With premultiplied colours, adding light is the same blend with no alpha: it needs no batch of its own.
Pixel ToPixel(Color color, Blend blend) {
    // One infinity or NaN spoils the sum, so a single test covers all four channels. AddQuad drops
    // the empty pixel.
    if (!IsFinite(color.r + color.g + color.b + color.a)) return {};
    const float alpha = Clamp01(color.a);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
            blend == Blend::Additive ? std::uint8_t{0} : ToByte(alpha)};
}

// A NaN fails the comparison and so counts as out of reach.
bool IsWithinReach(Vec2 point) { return std::abs(point.x) < kFarthestPixel && std::abs(point.y) < kFarthestPixel; }

// Positions and texture coordinates both go round in this order, which keeps them matched.
Corners CornersOf(Vec2 bottomLeft, Vec2 topRight) {
    return {bottomLeft, {topRight.x, bottomLeft.y}, topRight, {bottomLeft.x, topRight.y}};
}

}  // namespace

void DrawList::Begin(int width, int height, Color background, const Sprite* white) {
    width_ = width;
    height_ = height;
    background_ = ToPixel(background.WithAlpha(1), Blend::Normal);
    white_ = white;
    batches_.clear();
    quads_.clear();
}

void DrawList::BeginRenderer(const Affine& localToWorld, Color tint, const Rect& worldClip) {
    SetLocalToWorld(localToWorld);
    tint_ = tint;
    blend_ = Blend::Normal;
    clipArea_ = {{0, 0}, {float(width_), float(height_)}};
    clip_ = {0, 0, width_, height_};
    if (worldClip == kEverywhere) return;

    const Vec2 corner = worldToPixels_.Point(worldClip.min);
    // Grows from one corner to the other, so a transform that flips an axis still gives a proper
    // area.
    const Rect area = Rect{corner, corner}.Including(worldToPixels_.Point(worldClip.max)).Intersection(clipArea_);
    // Whole pixels, so that the integer clip_ is exactly the area that quads are tested against.
    clipArea_ = {{std::round(area.min.x), std::round(area.min.y)}, {std::round(area.max.x), std::round(area.max.y)}};
    // The original is tested too, since Including can make a proper area of an empty one.
    if (worldClip.IsEmpty() || clipArea_.IsEmpty()) clipArea_ = {};
    clip_ = {int(clipArea_.min.x), int(clipArea_.min.y), int(clipArea_.Width()), int(clipArea_.Height())};
}

void DrawList::SetLocalToWorld(const Affine& localToWorld) { localToPixels_ = worldToPixels_ * localToWorld; }

float DrawList::PixelsPerLocalUnit() const {
    return std::sqrt(
        std::max(Dot(localToPixels_.xAxis, localToPixels_.xAxis), Dot(localToPixels_.yAxis, localToPixels_.yAxis)));
}

void DrawList::AddFill(const Rect& area, Color color) {
    // All corners share one point of the white sprite, so its neighbours in the texture stay out
    // of the fill.
    const Vec2 middle = (white_->uv.bottomLeft + white_->uv.topRight) / 2;
    AddQuad(*white_->texture, area, {middle, middle}, color);
}

void DrawList::AddQuad(const Texture& texture, const Rect& area, const UvRect& uv, Color color) {
    if (area.IsEmpty()) return;
    AddQuad(texture, CornersOf(area.min, area.max), CornersOf(uv.bottomLeft, uv.topRight), color);
}

void DrawList::AddQuad(const Texture& texture, const Corners& corners, const Corners& uvs, Color color) {
    const Pixel pixel = ToPixel(color * tint_, blend_);
    if (pixel == Pixel{} || clip_.width == 0) return;

    Quad quad;
    // Starts inside out, so that the first point sets both ends.
    Rect bounds{kEverywhere.max, kEverywhere.min};
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {localToPixels_.Point(corners[i]), pixel, uvs[i]};
        if (!IsWithinReach(quad[i].position) || !IsFinite(uvs[i])) return;
        bounds = bounds.Including(quad[i].position);
    }
    if (bounds.IsEmpty() || !bounds.Overlaps(clipArea_)) return;

    // Only the last batch can be joined, which keeps quads in the order they were added: textures
    // A, B, A make three batches.
    if (batches_.empty() || batches_.back().texture != &texture || batches_.back().clip != clip_) {
        batches_.push_back({&texture, clip_, static_cast<int>(quads_.size())});
    }
    ++batches_.back().quadCount;
    quads_.push_back(quad);
}

}  // namespace engine

#include "engine/draw/rasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/draw/draw_list.h"

namespace engine {
namespace {

using Packed = std::uint32_t;
// A pixel with 16 bits a channel: room to multiply all four at once.
using Wide = std::uint16_t __attribute__((vector_size(8)));
using Narrow = std::uint8_t __attribute__((vector_size(4)));

constexpr Packed kOpaque = std::bit_cast<Packed>(Pixel{0, 0, 0, 255});
constexpr Packed kUntinted = ~Packed{0};
// Texel positions are fixed point numbers with this many bits after the point.
constexpr int kFractionBits = 24;
constexpr double kFixedOne = 1 << kFractionBits;

Packed Pack(Pixel pixel) { return std::bit_cast<Packed>(pixel); }
Wide Widen(Packed pixel) { return __builtin_convertvector(std::bit_cast<Narrow>(pixel), Wide); }
Packed Pack(Wide pixel) { return std::bit_cast<Packed>(__builtin_convertvector(pixel, Narrow)); }

// `weight` is out of 256.
Wide Mix(Wide a, Wide b, std::uint16_t weight) { return (a * std::uint16_t(256 - weight) + b * weight) >> 8; }

// Both are out of 255.
Wide Scale(Wide value, Wide factor) {
    const Wide product = value * factor + 128;
    return (product + (product >> 8)) >> 8;
}

Packed Over(Packed source, Packed behind) {
    const Wide front = Widen(source);
    const Wide sum = front + Scale(Widen(behind), Wide{} + std::uint16_t(255 - front[3]));
    return Pack(sum | std::bit_cast<Wide>(sum > 255));
}

class Sampler {
public:
    explicit Sampler(const Texture& texture)
        : pixels_(texture.Pixels()),
          width_(texture.Width()),
          lastU_((std::int64_t(texture.Width() - 1) << kFractionBits) - 1),
          lastV_((std::int64_t(texture.Height() - 1) << kFractionBits) - 1) {}

    [[nodiscard]] Packed At(std::int64_t u, std::int64_t v) const {
        u = std::clamp<std::int64_t>(u, 0, lastU_);
        v = std::clamp<std::int64_t>(v, 0, lastV_);
        const Pixel* texel = pixels_ + (v >> kFractionBits) * width_ + (u >> kFractionBits);
        const Packed a = Pack(texel[0]), b = Pack(texel[1]), c = Pack(texel[width_]), d = Pack(texel[width_ + 1]);
        if (((a ^ b) | (a ^ c) | (a ^ d)) == 0) return a;  // Most of flat art.
        const std::uint16_t across = u >> (kFractionBits - 8) & 255;
        const std::uint16_t down = v >> (kFractionBits - 8) & 255;
        return Pack(Mix(Mix(Widen(a), Widen(b), across), Mix(Widen(c), Widen(d), across), down));
    }

private:
    const Pixel* pixels_;
    std::int64_t width_, lastU_, lastV_;
};

// One texture coordinate, in texels, as a plane over the screen.
struct Gradient {
    Gradient(std::span<const Vertex> corners, float Vec2::* axis, int texels) {
        const Vec2 origin = corners[0].position;
        const Vec2 p = corners[1].position - origin;
        const Vec2 q = corners[2].position - origin;
        const double determinant = double(p.x) * q.y - double(p.y) * q.x;
        const double alongP = double(corners[1].uv.*axis - corners[0].uv.*axis) * texels;
        const double alongQ = double(corners[2].uv.*axis - corners[0].uv.*axis) * texels;
        perX = (alongP * q.y - alongQ * p.y) / determinant;
        perY = (alongQ * p.x - alongP * q.x) / determinant;
        // From pixel centres to texel centres.
        base = double(corners[0].uv.*axis) * texels - 0.5 + perX * (0.5 - origin.x) + perY * (0.5 - origin.y);
    }

    // False for a shape with next to no area.
    [[nodiscard]] bool IsUsable() const { return std::abs(perX) + std::abs(perY) < 1e4; }
    [[nodiscard]] std::int64_t At(int x, int y) const { return std::int64_t((base + perX * x + perY * y) * kFixedOne); }
    [[nodiscard]] std::int64_t Step() const { return std::int64_t(perX * kFixedOne); }

    double base, perX, perY;
};

// The first pixel whose centre lies at or past `edge`. Shapes that share an edge thus never share a pixel.
int FirstPixel(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

// The pixels of a row that a convex shape covers: the first, and the one after the last.
std::pair<int, int> SpanAt(std::span<const Vertex> corners, int row) {
    const float y = float(row) + 0.5f;
    float left = kEverywhere.max.x, right = kEverywhere.min.x;
    Vec2 previous = corners.back().position;
    for (const Vertex& corner : corners) {
        Vec2 upper = std::exchange(previous, corner.position), lower = corner.position;
        if (upper.y > lower.y) std::swap(upper, lower);
        if (y < upper.y || y >= lower.y) continue;
        const float x = Lerp(upper.x, lower.x, (y - upper.y) / (lower.y - upper.y));
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return {FirstPixel(left), FirstPixel(right)};
}

void FillConvex(std::span<const Vertex> corners, const Batch& batch, Picture& picture) {
    const Gradient us(corners, &Vec2::x, batch.texture->Width());
    const Gradient vs(corners, &Vec2::y, batch.texture->Height());
    if (!us.IsUsable() || !vs.IsUsable()) return;
    const Sampler sampler(*batch.texture);
    const Packed tint = Pack(corners[0].color);
    const std::int64_t stepU = us.Step(), stepV = vs.Step();
    const PixelRect& clip = batch.clip;

    const auto [top, bottom] = std::ranges::minmax(corners, {}, [](const Vertex& corner) { return corner.position.y; });
    const int endRow = std::min(FirstPixel(bottom.position.y), clip.y + clip.height);
    for (int row = std::max(FirstPixel(top.position.y), clip.y); row < endRow; ++row) {
        const auto [left, right] = SpanAt(corners, row);
        const int first = std::max(left, clip.x), end = std::min(right, clip.x + clip.width);
        if (first >= end) continue;
        Pixel* pixels = &picture.pixels[row * picture.width];
        std::int64_t u = us.At(first, row), v = vs.At(first, row);
        for (int x = first; x < end; ++x, u += stepU, v += stepV) {
            Packed color = sampler.At(u, v);
            if (color == 0) continue;
            if (tint != kUntinted) color = Pack(Scale(Widen(color), Widen(tint)));
            if ((color & kOpaque) != kOpaque) color = Over(color, Pack(pixels[x]));
            pixels[x] = std::bit_cast<Pixel>(color);
        }
    }
}

// Whether one plane of texture coordinates serves all four corners, as it does for any transformed rectangle.
bool IsParallelogram(const Quad& quad) {
    const auto gap = [&](Vec2 Vertex::* of) { return Length(quad[0].*of + quad[2].*of - quad[1].*of - quad[3].*of); };
    return gap(&Vertex::position) < 0.01f && gap(&Vertex::uv) < 1e-6f;
}

}  // namespace

void Rasterize(const DrawList& list, Picture& picture) {
    picture.width = list.Width();
    picture.height = list.Height();
    picture.pixels.assign(std::size_t(picture.width) * picture.height, list.Background());

    for (const Batch& batch : list.Batches()) {
        for (const Quad& quad : list.Quads().subspan(batch.firstQuad, batch.quadCount)) {
            if (IsParallelogram(quad)) {
                FillConvex(quad, batch, picture);
            } else {
                FillConvex(std::array{quad[0], quad[1], quad[2]}, batch, picture);
                FillConvex(std::array{quad[0], quad[2], quad[3]}, batch, picture);
            }
        }
    }
}

}  // namespace engine

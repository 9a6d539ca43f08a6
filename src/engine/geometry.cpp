/*
 * Computes lengths and directions, steps towards a point, and builds, bounds and inverts 2D
 * transforms. Vectors without length and collapsed transforms get a defined result instead of a
 * division by zero.
 */
#include "engine/geometry.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class Vector>
Vector DirectionOf(Vector v) {
    const float length = Length(v);
    return length > kShortestDirection ? v / length : Vector{};
}

}  // namespace

float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
Vec2 Normalized(Vec2 v) { return DirectionOf(v); }
Vec3 Normalized(Vec3 v) { return DirectionOf(v); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float distance) {
    const float remaining = Length(to - from);
    // The separate test for zero matters when `distance` is negative: the first test then fails
    // even at the target, and the division would be by zero.
    return remaining <= distance || remaining == 0 ? to : from + (to - from) / remaining * distance;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * kRadiansPerDegree);
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Point(rect.Center());
    const Vec2 across = xAxis * (rect.Width() / 2);
    const Vec2 up = yAxis * (rect.Height() / 2);
    // Absolute values make both half axes count outwards: a 2 by 2 square turned by 45 degrees
    // reaches 0.707 + 0.707 = 1.414 each way.
    const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Undoes the move: the old origin has to map back to zero, so its image under the inverted
    // axes is subtracted.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace engine

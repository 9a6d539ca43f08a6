// Vectors, rectangles, colours and 2D transforms. Everywhere in the engine y points up and angles are degrees,
// anticlockwise.
#pragma once

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
// Turns degrees into the radians that std::sin and std::cos take.
inline constexpr float kRadiansPerDegree = kPi / 180;

// A NaN fails both comparisons and comes back as NaN.
constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
// Infinity minus itself is NaN, and NaN equals nothing, so only a finite value passes. A build
// that lets the compiler assume finite maths would break this test.
constexpr bool IsFinite(float value) { return value - value == 0; }

// Serves as a point, an offset or a size. The product of two vectors goes component by component,
// so (2, 3) * (4, 5) is (8, 15); Dot() gives the scalar product, 23.
struct Vec2 {
    float x = 0, y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // Not explicit, so a Vec2 can be passed wherever a Vec3 is expected and lands at z = 0. Going
    // back takes a call to XY(), which drops z.
    constexpr Vec3(Vec2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}
    [[nodiscard]] constexpr Vec2 XY() const { return {x, y}; }

    friend constexpr bool operator==(Vec3, Vec3) = default;
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr Vec3 operator/(Vec3 a, float k) { return {a.x / k, a.y / k, a.z / k}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
};

inline constexpr Vec3 kUnitScale{1, 1, 1};

constexpr bool IsFinite(Vec2 v) { return IsFinite(v.x) && IsFinite(v.y); }
constexpr bool IsFinite(Vec3 v) { return IsFinite(v.XY()) && IsFinite(v.z); }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float Length(Vec2 v);
float Length(Vec3 v);
// The zero vector stays zero.
Vec2 Normalized(Vec2 v);
// Vectors no longer than 1e-5 count as zero too, so a result has a length of either about 1 or
// exactly 0.
Vec3 Normalized(Vec3 v);
// Steps at most `distance` from `from`, never past `to`.
Vec3 MoveTowards(Vec3 from, Vec3 to, float distance);

// Channels run from 0 to 1; alpha is not multiplied in.
struct Color {
    // Opaque white by default, which leaves another colour unchanged when multiplied with it.
    float r = 1, g = 1, b = 1, a = 1;

    // Reads red, green and blue from the low 24 bits and ignores the rest: 0xFF8000 gives 1, 128 /
    // 255 = 0.502 and 0.
    static constexpr Color FromRgb(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    // Sums and differences are not clamped. Lerp() relies on this, as the difference of two
    // colours may have negative channels.
    friend constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
    friend constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    friend constexpr Color operator*(Color p, float k) { return {p.r * k, p.g * k, p.b * k, p.a * k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

// `t` is not clamped.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    // From 10 to 20, a `t` of 0.25 gives 12.5 and 1.5 gives 25. Rounding can leave the result
    // slightly off `to` at 1.
    return from + (to - from) * t;
}

// With y pointing up, `min` is the bottom left corner. Nothing forces `min` below `max`, so a
// rectangle can be inside out; IsEmpty() detects that.
struct Rect {
    Vec2 min, max;

    static constexpr Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    // The rectangle of that size whose `pivot` (fractions of the size) lies on the origin.
    static constexpr Rect AroundPivot(Vec2 size, Vec2 pivot) { return FromSize(-(size * pivot), size); }

    [[nodiscard]] constexpr float Width() const { return max.x - min.x; }
    [[nodiscard]] constexpr float Height() const { return max.y - min.y; }
    [[nodiscard]] constexpr Vec2 Size() const { return max - min; }
    [[nodiscard]] constexpr Vec2 Center() const { return (min + max) * 0.5f; }
    // (0, 0) gives `min` and (1, 1) gives `max`; fractions beyond that range give points outside.
    [[nodiscard]] constexpr Vec2 At(Vec2 fractions) const { return min + Size() * fractions; }
    // Negated as a whole so that a NaN corner counts as empty, as does a side of zero length.
    [[nodiscard]] constexpr bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    // Points on the border are inside, so one on a shared edge belongs to both neighbours.
    [[nodiscard]] constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    // Unlike in Contains(), borders do not count: rectangles that merely touch do not overlap.
    [[nodiscard]] constexpr bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    // Rectangles that lie apart give one that is inside out: 0 to 1 and 3 to 4 along x give a
    // `min` of 3 and a `max` of 1. Check IsEmpty() before using its size.
    [[nodiscard]] constexpr Rect Intersection(const Rect& other) const {
        return {{min.x > other.min.x ? min.x : other.min.x, min.y > other.min.y ? min.y : other.min.y},
                {max.x < other.max.x ? max.x : other.max.x, max.y < other.max.y ? max.y : other.max.y}};
    }
    // To bound a set of points, start from a rectangle at the first one; a default Rect would draw
    // the origin in as well.
    [[nodiscard]] constexpr Rect Including(Vec2 p) const {
        return {{min.x < p.x ? min.x : p.x, min.y < p.y ? min.y : p.y},
                {max.x > p.x ? max.x : p.x, max.y > p.y ? max.y : p.y}};
    }
    // Each side moves by the margin, so the width and height grow by twice as much. A negative
    // margin shrinks the rectangle and can turn it inside out.
    [[nodiscard]] constexpr Rect Grown(float margin) const {
        return {min - Vec2{margin, margin}, max + Vec2{margin, margin}};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Huge but finite, because with infinite corners Center() would add opposite infinities and give
// NaN.
inline constexpr Rect kEverywhere{{-1e9f, -1e9f}, {1e9f, 1e9f}};

// Distances inwards from the four sides of a rectangle.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    friend constexpr bool operator==(const Edges&, const Edges&) = default;
};

// Maps a point p to xAxis * p.x + yAxis * p.y + origin.
struct Affine {
    // The defaults map every point to itself.
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    // Scales, then rotates, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    // Leaves the origin out, for offsets and axes, which turn and scale but do not move.
    [[nodiscard]] constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    [[nodiscard]] constexpr Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    // The smallest upright rectangle around the mapped one.
    [[nodiscard]] Rect Bounds(const Rect& rect) const;
    // A transform that has collapsed to a line or a point inverts to one that maps everything to the origin.
    [[nodiscard]] Affine Inverse() const;

    // Applies `inner` first.
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        // The inner axes are directions, so only the inner origin picks up the outer move. If the
        // outer doubles and moves by (1, 0) and the inner moves by (3, 0), the origin lands at 2 *
        // 3 + 1 = 7 along x.
        return {outer.Direction(inner.xAxis), outer.Direction(inner.yAxis), outer.Point(inner.origin)};
    }
};

}  // namespace engine

/*
 * Measures a curve at ten samples a segment, then uses that table of running lengths to turn a
 * share of the distance into a place on the curve.
 */
#include "engine/animation/spline.h"

#include <algorithm>

namespace engine {

Spline::Spline(std::vector<Vec3> points) : points_(std::move(points)), distances_{0} {
    Vec3 previous = points_.front();
    for (std::size_t sample = 1; sample <= (points_.size() - 1) * kSamplesPerSegment; ++sample) {
        const Vec3 point = AtSample(static_cast<float>(sample));
        distances_.push_back(distances_.back() + Length(point - previous));
        previous = point;
    }
}

Vec3 Spline::At(float share) const {
    const float distance = Clamp01(share) * distances_.back();
    // A single point has length 0 and ends here, before AtSample, which needs two points, and
    // before a division by zero.
    if (!(distance < distances_.back())) return points_.back();
    const auto after = std::ranges::upper_bound(distances_, distance);
    // With distances 0, 2, 6 and a wanted 3, this is (3 - 2) / 4 = 0.25, so sample 1.25.
    const float between = (distance - after[-1]) / (after[0] - after[-1]);
    return AtSample(static_cast<float>(after - distances_.begin() - 1) + between);
}

// The end points are their own outer neighbours.
Vec3 Spline::AtSample(float sample) const {
    const float along = sample / kSamplesPerSegment;
    // The last sample falls on the final point, which is the end of the last segment (t = 1) and
    // starts none.
    const std::size_t segment = std::min(static_cast<std::size_t>(along), points_.size() - 2);
    const float t = along - static_cast<float>(segment);
    const Vec3 a = points_[segment == 0 ? 0 : segment - 1];
    const Vec3 b = points_[segment];
    const Vec3 c = points_[segment + 1];
    const Vec3 d = points_[std::min(segment + 2, points_.size() - 1)];
    return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

}  // namespace engine

// A Catmull-Rom curve through given points, travelled at an even speed.
#pragma once

#include <vector>

#include "engine/geometry.h"

namespace engine {

class Spline {
public:
    Spline() = default;
    // Needs at least one point.
    explicit Spline(std::vector<Vec3> points);

    // `share` of the whole length, clamped to the ends.
    [[nodiscard]] Vec3 At(float share) const;

private:
    static constexpr std::size_t kSamplesPerSegment = 10;

    [[nodiscard]] Vec3 AtSample(float sample) const;

    std::vector<Vec3> points_;
    std::vector<float> distances_;  // From the start to each sample.
};

}  // namespace engine

// An authored animation: curves for named targets, and how it runs in time. content/templates/README.md has its text.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"

namespace engine {

class Fields;

// X, Y and Rotation add to the authored pose and the scales multiply it; the others replace what is there.
enum class Channel : std::uint8_t { X, Y, ScaleX, ScaleY, Rotation, Red, Green, Blue, Alpha, Fill, Active };

struct Clip {
    enum class Loop : std::uint8_t { Once, Repeat, Yoyo };

    struct Track {
        std::string target;  // Empty for the clip's own object.
        Channel channel;
        Curve curve;
        const DataNode* source;  // For errors. Good only while the clip's file is being read.
    };

    void Read(Fields& fields);

    // Where on the curves it is after playing for that long.
    [[nodiscard]] float CurveTime(double elapsed) const;
    [[nodiscard]] bool IsOverAfter(double elapsed) const { return loop == Loop::Once && elapsed >= delay + seconds; }

    std::vector<Track> tracks;
    float seconds = 0;
    float delay = 0;
    Loop loop = Loop::Once;
};

}  // namespace engine

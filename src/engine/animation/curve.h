// One number as a function of time, given by keys.
#pragma once

#include <vector>

#include "engine/animation/ease.h"

namespace engine {

struct Curve {
    struct Key {
        float time;
        float value;
        Ease ease;  // Of the way to this key from the one before.
    };

    // Reads a lone value, a list of values spread evenly over `seconds`, or a map from times ("0.2" or
    // "0.2 outBack") to values. `valueOf` reads one value.
    [[nodiscard]] static Curve Read(const DataNode& node, float seconds, Ease ease,
                                    float (*valueOf)(const DataNode&) = nullptr);
    // From 0 out to 1 and back to 0 in dying swings, `vibrato` of them a second. `elasticity` (0 to 1) is how far
    // they go below 0.
    [[nodiscard]] static Curve Punch(float seconds, int vibrato, float elasticity);

    // The first and the last value hold before and after the keys.
    [[nodiscard]] float At(float time) const;

    std::vector<Key> keys;  // At least one, in order of time.
};

}  // namespace engine

// The shapes that a movement can have over time.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class DataNode;

enum class Ease : std::uint8_t {
    Linear,
    Step,  // Holds the start until the very end.
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

// Maps progress from 0 to 1 onto a share of the way: exactly 0 and 1 at the ends, and maybe beyond them in between.
[[nodiscard]] float Eased(Ease ease, float progress);

// In content an ease is named with a small first letter. A wrong name is reported at `where`.
[[nodiscard]] Ease EaseNamed(std::string_view name, const DataNode& where);
void Decode(const DataNode& node, Ease& ease);

}  // namespace engine

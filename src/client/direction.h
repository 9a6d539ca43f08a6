// Directions as they are authored in templates: of any length, and possibly of none.
#pragma once

#include "engine/geometry.h"

namespace game {

// Zero for a vector too short to point anywhere.
[[nodiscard]] inline engine::Vec3 DirectionOf(engine::Vec3 vector) {
    const float length = engine::Length(vector);
    return length > 1e-5f ? vector / length : engine::Vec3{};
}

}  // namespace game

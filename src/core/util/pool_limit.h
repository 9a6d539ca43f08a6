#pragma once

#include <cstddef>

namespace game {

// Caps the memory that any one pool keeps after a burst.
inline constexpr std::size_t kMostIdlePerPool = 1001;

}  // namespace game

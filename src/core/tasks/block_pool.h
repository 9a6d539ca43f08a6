// Memory for routine frames and tasks, kept for reuse so that waiting allocates nothing once the game is warm.
#pragma once

#include <cstddef>

namespace game::BlockPool {

[[nodiscard]] void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;

}  // namespace game::BlockPool

/*
 * Hands freed blocks out again, newest first, from one linked list per 32-byte step of size; a
 * block carries no size, so Give has to be told the one that Take was given.
 */
#include "core/tasks/block_pool.h"

#include <array>
#include <new>

#include "core/util/pool_limit.h"

namespace game::BlockPool {
namespace {

constexpr std::size_t kSizeStep = 32;

// Under ASan nothing is kept, so that it sees every use of a freed frame.
#if __has_feature(address_sanitizer)
constexpr std::size_t kLargestKept = 0;
#else
constexpr std::size_t kLargestKept = 2048;
#endif

struct IdleBlock {
    IdleBlock* next;
};

struct Shelf {
    IdleBlock* first = nullptr;
    std::size_t count = 0;
};

constinit std::array<Shelf, kLargestKept / kSizeStep + 1> shelves;

// Rounds up: 33 and 64 bytes both land on shelf 2.
std::size_t ShelfFor(std::size_t size) { return (size + kSizeStep - 1) / kSizeStep; }

}  // namespace

void* Take(std::size_t size) {
    if (size > kLargestKept) return ::operator new(size);
    Shelf& shelf = shelves[ShelfFor(size)];
    // Allocates the full step, so the block fits whatever its shelf is asked for later.
    if (!shelf.first) return ::operator new(ShelfFor(size) * kSizeStep);
    IdleBlock* block = shelf.first;
    shelf = {block->next, shelf.count - 1};
    return block;
}

void Give(void* block, std::size_t size) noexcept {
    if (size > kLargestKept || shelves[ShelfFor(size)].count >= kMostIdlePerPool) return ::operator delete(block);
    Shelf& shelf = shelves[ShelfFor(size)];
    // The link lies in the idle block itself, so keeping one allocates nothing.
    shelf = {new (block) IdleBlock{shelf.first}, shelf.count + 1};
}

}  // namespace game::BlockPool

/*
 * Hands out idle objects by type, oldest first, and destroys those returned beyond
 * kMostIdlePerPool.
 */
#include "core/util/object_pool.h"

#include "core/util/pool_limit.h"

namespace game {

ObjectPool::Idle ObjectPool::Take(Key type) {
    std::deque<Idle>& queue = pool_[type];
    // The null deleter is never called, since an empty unique_ptr runs none.
    if (queue.empty()) return {nullptr, nullptr};
    Idle oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

void ObjectPool::Keep(Key type, Idle object) {
    std::deque<Idle>& queue = pool_[type];
    if (queue.size() < kMostIdlePerPool) queue.push_back(std::move(object));
}

}  // namespace game

// Keeps objects by type for reuse. It neither resets nor checks them: whoever gives one back clears it first.
#pragma once

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/game.h"

namespace game {

class ObjectPool final : public Singleton<ObjectPool> {
public:
    // Tells one type's queue from another's. A caller that holds objects by their base names the exact type itself.
    using Key = const void*;

    // The T that has been idle longest, or a new one.
    template <class T>
    [[nodiscard]] std::unique_ptr<T> Fetch() {
        std::unique_ptr<T> idle = FetchIdle<T>(TypeIdOf<T>());
        return idle ? std::move(idle) : std::make_unique<T>();
    }

    template <class T>
    [[nodiscard]] std::unique_ptr<T> FetchIdle(Key type) {
        return std::unique_ptr<T>(static_cast<T*>(Take(type).release()));
    }

    template <class T>
    void Recycle(std::unique_ptr<T> object, Key type = TypeIdOf<T>()) {
        Keep(type, Idle(object.release(), [](void* idle) { delete static_cast<T*>(idle); }));
    }

private:
    using Idle = std::unique_ptr<void, void (*)(void*)>;

    Idle Take(Key type);
    void Keep(Key type, Idle object);

    std::unordered_map<Key, std::deque<Idle>> pool_;
};

// A list for the length of one operation: its memory comes from the pool and goes back with it.
template <class T>
class ListComponent : public std::vector<T> {
public:
    [[nodiscard]] static ListComponent Create() { return {}; }

    ListComponent(const ListComponent&) = delete;
    ListComponent& operator=(const ListComponent&) = delete;

    ~ListComponent() {
        this->clear();
        this->swap(*storage_);
        if (ObjectPool* pool = ObjectPool::TryInstance()) pool->Recycle(std::move(storage_));
    }

private:
    ListComponent() { this->swap(*storage_); }

    std::unique_ptr<std::vector<T>> storage_ = ObjectPool::Instance().Fetch<std::vector<T>>();
};

}  // namespace game

// The two ways to keep an entity in a field: Ref looks at one, Owned keeps one in memory.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/has_instance.h"

namespace game {

// The part of an entity that handles need: a count of its owners, and a slot whose version moves on when it ends.
class Counted {
public:
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted();

    // Frees what has lost its last owner. Only between frames, so a plain reference is good for the whole frame.
    static void FreeReleased() noexcept;

protected:
    Counted();

    // Empties every Ref to this, and those made from now until BeginLife.
    void EndLife();
    void BeginLife() { hasEnded_ = false; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Owned;

    virtual void Free() noexcept = 0;
    void Release() const noexcept;

    // Slot 0 belongs to no entity and never has version 0, so a zeroed Ref is empty.
    static inline std::vector<std::uint32_t> versions_{1};

    std::uint32_t slot_;
    mutable std::uint32_t owners_ = 0;
    mutable bool isAwaitingFree_ = false;
    bool hasEnded_ = false;
};

// A checked handle. It reads as empty once its entity is disposed, and following an empty one throws.
// T may be a type that is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* entity) {
        const Counted* counted = entity;
        if (!counted || counted->hasEnded_) return;
        entity_ = entity;
        slot_ = counted->slot_;
        version_ = Counted::versions_[slot_];
    }
    template <std::derived_from<T> U>
    Ref(U& entity) : Ref(&entity) {}
    template <class U>
        requires(!std::same_as<U, T> && std::derived_from<U, T>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    [[nodiscard]] T* Get() const { return Counted::versions_[slot_] == version_ ? entity_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return Checked(Get()); }
    T* operator->() const { return &**this; }

    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    T* entity_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t version_ = 0;
};

// Shared ownership, for what hangs under an entity. It stays readable after the entity is disposed; following a null
// one throws. Never point one upwards or sideways: a cycle is not freed.
template <class T>
class Owned {
public:
    Owned() = default;
    Owned(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Owned(U* entity) : entity_(entity), counted_(entity) {
        if (counted_) ++counted_->owners_;
    }
    template <std::derived_from<T> U>
    Owned(U& entity) : Owned(&entity) {}
    template <class U>
        requires(!std::same_as<U, T> && std::derived_from<U, T>)
    Owned(const Owned<U>& other) : Owned(other.Get()) {}

    Owned(const Owned& other) : entity_(other.entity_), counted_(other.counted_) {
        if (counted_) ++counted_->owners_;
    }
    Owned(Owned&& other) noexcept
        : entity_(std::exchange(other.entity_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    Owned& operator=(Owned other) noexcept {
        std::swap(entity_, other.entity_);
        std::swap(counted_, other.counted_);
        return *this;
    }
    ~Owned() {
        if (counted_) counted_->Release();
    }

    [[nodiscard]] T* Get() const { return entity_; }
    explicit operator bool() const { return entity_ != nullptr; }
    T& operator*() const { return Checked(entity_); }
    T* operator->() const { return &**this; }

    friend bool operator==(const Owned& left, const Owned& right) { return left.entity_ == right.entity_; }

private:
    T* entity_ = nullptr;
    const Counted* counted_ = nullptr;  // the same object, so that T need not be complete to let go of it
};

}  // namespace game

// Checked references. A handle reads as empty once its target is gone, and never dangles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "engine/type_name.h"

namespace engine {

// Thrown by dereferencing an empty handle.
class EmptyHandleError : public std::logic_error {
public:
    explicit EmptyHandleError(std::string_view typeName);
};

// The base of whatever handles can point to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked();

    // Empties every handle made so far, and those made from now on.
    void ExpireHandles();
    // Empties every handle made so far; new ones work. For an object that starts another life.
    void RenewHandles();

private:
    template <class>
    friend class Handle;

    // A counter that outlives the object: a handle is good for as long as it shows the version the handle saw.
    std::uint32_t* counter_;
    std::uint32_t version_;
};

// T may be incomplete wherever a handle is only stored, copied, tested or dereferenced.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (!target) return;
        const Tracked& tracked = *target;
        counter_ = tracked.counter_;
        version_ = tracked.version_;
    }
    template <class U>
        requires(std::is_convertible_v<U*, T*>)
    Handle(U& target) : Handle(static_cast<T*>(&target)) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Handle(const Handle<U>& other) : target_(other.Get()), counter_(other.counter_), version_(other.version_) {}

    // Null when empty. The pointer is good until the end of the frame; keep the handle, not the pointer.
    [[nodiscard]] T* Get() const { return target_ && *counter_ == version_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (T* target = Get()) return *target;
        throw EmptyHandleError(TypeName<T>());
    }
    T* operator->() const { return &**this; }

    // Empty when the target is not a U.
    template <class U>
    [[nodiscard]] Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // All empty handles are equal.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& handle, const T& object) { return handle.Get() == &object; }

private:
    template <class>
    friend class Handle;

    T* target_ = nullptr;
    const std::uint32_t* counter_ = nullptr;
    std::uint32_t version_ = 0;
};

}  // namespace engine

// For the few services that are reached from anywhere as `T::Instance()`.
#pragma once

#include <string_view>

#include "core/type_id.h"

namespace game {

// Throws "<typeName> is missing": what every checked lookup does in place of following a null pointer.
[[noreturn]] void ThrowMissing(std::string_view typeName);

template <class T>
[[nodiscard]] T& Checked(T* pointer) {
    if (!pointer) ThrowMissing(ShortTypeName<T>());
    return *pointer;
}

// The instance stays reachable until it is freed, not merely disposed: at quit the scene is disposed in the order of
// adding, and later components still call on earlier ones.
template <class T>
class HasInstance {
public:
    [[nodiscard]] static T& Instance() { return Checked(TryInstance()); }
    [[nodiscard]] static T* TryInstance() { return static_cast<T*>(instance_); }

    HasInstance(const HasInstance&) = delete;
    HasInstance& operator=(const HasInstance&) = delete;

protected:
    void SetInstance() { instance_ = this; }
    void ClearInstance() {
        if (instance_ == this) instance_ = nullptr;
    }

    HasInstance() = default;
    ~HasInstance() { ClearInstance(); }

private:
    static inline HasInstance* instance_ = nullptr;
};

}  // namespace game

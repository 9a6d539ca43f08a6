// Names and identities of types, which also work for a type that is only declared.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/type_name.h"

namespace game {

[[nodiscard]] constexpr std::string_view WithoutNamespace(std::string_view name) {
    const std::size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// "Producer", where the engine says "game::Producer".
template <class T>
[[nodiscard]] constexpr std::string_view ShortTypeName() {
    return WithoutNamespace(engine::TypeName<T>());
}

struct TypeInfo {
    std::string_view name;
};

template <class T>
inline constexpr TypeInfo kTypeInfo{ShortTypeName<T>()};

// Equal for one type and different for two. Not stable between runs.
using TypeId = const TypeInfo*;

template <class T>
[[nodiscard]] constexpr TypeId TypeIdOf() {
    return &kTypeInfo<T>;
}

}  // namespace game

// A hash map from text that can be asked with a string_view, without making a string of it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};

template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

// Null when there is no such entry.
template <class T>
const T* FindIn(const NameMap<T>& map, std::string_view name) {
    const auto entry = map.find(name);
    return entry == map.end() ? nullptr : &entry->second;
}

}  // namespace engine

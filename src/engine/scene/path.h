// Taking apart paths of names joined by '/'.
#pragma once

#include <string_view>
#include <utility>

namespace engine {

// "a/b/c" gives "a" and "b/c"; "a" gives "a" and "".
constexpr std::pair<std::string_view, std::string_view> SplitFirstName(std::string_view path) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// "a/b/c" gives "a/b" and "c"; "a" gives "" and "a".
constexpr std::pair<std::string_view, std::string_view> SplitLastName(std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return {{}, path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace engine

// The name of a type as written in the source, for messages. The type may be incomplete.
#pragma once

#include <string_view>

namespace engine {

template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr auto start = signature.find("T = ") + 4;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

}  // namespace engine

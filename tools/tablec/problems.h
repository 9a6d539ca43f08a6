// Collects what is wrong with the tables. A field is known by its address, so a check only points at the field and the
// message still names the file, line, row and field that it was read from.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace tablec {

class Problems {
public:
    // `field` must stay where it is from now on.
    void SetPlace(const void* field, std::string place) { places_[field] = std::move(place); }

    void Add(std::string_view place, std::string_view message) {
        messages_.push_back(fmt::format("{}: {}", place, message));
    }

    // Reports the message against `field`, which is a field of a row or a whole table, unless `holds`. Returns `holds`.
    template <class Field, class... Arguments>
    bool Require(bool holds, const Field& field, fmt::format_string<Arguments...> message, Arguments&&... arguments) {
        if (!holds) Add(places_.at(&field), fmt::format(message, std::forward<Arguments>(arguments)...));
        return holds;
    }

    [[nodiscard]] bool IsEmpty() const { return messages_.empty(); }
    [[nodiscard]] std::vector<std::string> Take() { return std::exchange(messages_, {}); }

private:
    std::unordered_map<const void*, std::string> places_;
    std::vector<std::string> messages_;
};

}  // namespace tablec

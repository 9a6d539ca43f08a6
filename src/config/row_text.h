// The debug text of a row, such as "{ Id:1,ItemIdList:[1,2,3],}".
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

#include "config/table_schema.h"
#include "config/text_format.h"

namespace game {

// Picks the branch at compile time from the value's type and calls itself for list elements,
// dictionary keys and entries, and row fields, so nested rows print in full.
template <class Value>
[[nodiscard]] std::string ToString(const Value& value) {
    std::string text;
    if constexpr (std::is_same_v<Value, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_enum_v<Value>) {
        const auto [firstValue, names] = NamesOf(value);
        // The subtraction is unsigned: with a first value of 1, a stored 0 wraps to a huge index,
        // fails the bound below and is printed as a number.
        const auto index = static_cast<std::size_t>(value) - static_cast<std::size_t>(firstValue);
        return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(value));
    } else if constexpr (ListValue<Value>) {
        for (std::size_t i = 0; i < value.size(); ++i) text += (i > 0 ? "," : "") + ToString(value[i]);
        return '[' + text + ']';
    } else if constexpr (DictionaryValue<Value>) {
        // Unlike a list, a dictionary keeps the comma after its last entry, as a row does.
        for (const auto& [key, entry] : value) text += ToString(key) + ':' + ToString(entry) + ',';
        return '{' + text + '}';
    } else if constexpr (TableRow<Value>) {
        ForEachField(value, [&](std::string_view name, const auto& field) {
            text += std::string(name) + ':' + ToString(field) + ',';
        });
        return "{ " + text + '}';
    } else {
        return TextArgument(value).text;
    }
}

}  // namespace game

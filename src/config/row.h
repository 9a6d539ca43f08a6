// What makes a struct a table row: one list of its fields, which drives the binary reader, the table compiler and
// the debug text.
#pragma once

#include <cstdint>
#include <string_view>

// Ends a row's definition: its type name, then every field in stored order. It is a macro only to get at the names.
// The structured binding stops the build when the list misses a field.
#define TABLE_ROW(typeName, ...)                                  \
    static constexpr std::string_view kTypeName = typeName;       \
    static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
    void VisitFields(auto&& visit) const { visit(__VA_ARGS__); }  \
    void VisitFields(auto&& visit) {                              \
        visit(__VA_ARGS__);                                       \
        [[maybe_unused]] auto& [__VA_ARGS__] = *this;             \
    }

namespace game {

template <class T>
concept TableRow = requires { T::kFieldNames; };

// Calls `visit(name, field)` for each field of a row, in stored order.
template <TableRow Row, class Visitor>
void ForEachField(Row& row, Visitor&& visit) {
    std::string_view names = Row::kFieldNames;
    const auto nextName = [&names] {
        const std::string_view name = names.substr(0, names.find(','));
        names.remove_prefix(name.size() == names.size() ? name.size() : name.size() + sizeof(", ") - 1);
        return name;
    };
    row.VisitFields([&](auto&... fields) { (visit(nextName(), fields), ...); });
}

// A number that identifies a row type: the hash of its name.
template <TableRow Row>
[[nodiscard]] constexpr std::int32_t GetTypeId() {
    std::uint32_t hash = 0;
    for (const char letter : Row::kTypeName) hash = 31 * hash + static_cast<std::uint32_t>(letter);
    return static_cast<std::int32_t>(hash);
}

}  // namespace game

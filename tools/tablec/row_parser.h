// Fills a row from its YAML, refusing unknown, repeated, missing and mistyped fields.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "config/table_schema.h"
#include "tools/tablec/problems.h"

namespace tablec {

// Walks a row's C++ fields rather than its YAML: ParseRow looks up each field by name, and Parse
// picks the reading by the field's type, calling itself for elements and ParseRow for nested rows.
// One parser serves one file, whose name leads its messages, and `problems_` must outlive it.
class RowParser {
public:
    RowParser(std::string file, Problems& problems) : file_(std::move(file)), problems_(problems) {}

    // `path` leads the messages, as in "row 3". `defaults` holds values for the fields that `node` leaves out.
    template <game::TableRow Row>
    void ParseRow(const YAML::Node& node, const std::string& path, Row& row, const YAML::Node& defaults = {}) {
        if (!Expect(node.IsMap(), node, path, "fields with their values")) return;
        // Gathered from the row type itself, so a field added there is accepted without a change
        // here.
        std::vector<std::string_view> names;
        ForEachField(row, [&](std::string_view name, auto& field) {
            names.push_back(name);
            Parse(FindField(node, defaults, path, name), fmt::format("{}, field {}", path, name), field);
        });
        RefuseOtherFields(node, path, names);
        RefuseOtherFields(defaults, "defaults", names);
    }

    // Reports "expected ..." at the node unless `holds`. Returns `holds`.
    bool Expect(bool holds, const YAML::Node& node, std::string_view path, std::string_view expected);

    // Reports the keys of a map that are not among `names`, or that it has twice.
    void RefuseOtherFields(const YAML::Node& node, std::string_view path, const std::vector<std::string_view>& names);

private:
    [[nodiscard]] std::string Place(const YAML::Node& node, std::string_view path) const;

    // Reports a missing field, and gives an undefined node for it.
    YAML::Node FindField(const YAML::Node& node, const YAML::Node& defaults, std::string_view path,
                         std::string_view name);

    template <class Value>
    void Parse(const YAML::Node& node, const std::string& path, Value& value) {
        // FindField has already reported the missing field.
        if (!node.IsDefined()) return;
        // A nested row shares its address with its first field, so parsing that field replaces
        // this place with the narrower one.
        problems_.SetPlace(&value, Place(node, path));
        if constexpr (game::TableRow<Value>) {
            // No defaults are handed down: they fill only the outermost row's fields, and a nested
            // row must be complete.
            ParseRow(node, path, value);
        } else if constexpr (game::ListValue<Value>) {
            if (!Expect(node.IsSequence(), node, path, "a list")) return;
            // Sized before any element is parsed, because Parse records each element's address and
            // growing the list later would move them.
            value.resize(node.size());
            for (std::size_t i = 0; i < value.size(); ++i) Parse(node[i], path, value[i]);
        } else if constexpr (game::DictionaryValue<Value>) {
            if (!Expect(node.IsMap(), node, path, "a dictionary")) return;
            for (const auto& entry : node) {
                typename Value::key_type key{};
                ParseScalar(entry.first, path, key);
                // Must come before `value[key]`, which inserts the key and would make every key
                // look repeated.
                Expect(!value.contains(key), entry.first, path, "each key once");
                Parse(entry.second, path, value[key]);
            }
        } else {
            ParseScalar(node, path, value);
        }
    }

    void ParseScalar(const YAML::Node& node, std::string_view path, std::string& text);
    void ParseScalar(const YAML::Node& node, std::string_view path, bool& flag);

    template <class Number>
        requires std::is_arithmetic_v<Number>
    void ParseScalar(const YAML::Node& node, std::string_view path, Number& number) {
        const std::string& text = node.Scalar();
        // Stops at the first character that does not fit: "12x" yields 12 without an error, and
        // only the comparison of `end` with the text's end refuses it. A number too large for the
        // field sets `error`, and "inf" and "nan", which parse as floating point, fall to the
        // finite test.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        Expect(error == std::errc{} && end == text.data() + text.size() && std::isfinite(number), node, path,
               std::is_integral_v<Number> ? "a whole number that the field can hold" : "a finite number");
    }

    template <class Enum>
        requires std::is_enum_v<Enum>
    void ParseScalar(const YAML::Node& node, std::string_view path, Enum& member) {
        const auto [firstValue, names] = game::NamesOf(member);
        const auto name = std::ranges::find(names, node.Scalar());
        Expect(name != names.end(), node, path, fmt::format("one of {}", fmt::join(names, ", ")));
        // Names stand in the order of their values without gaps: with a first value of 1, the
        // third name has offset 2 and gives 3. An unknown name gives a value past the last one,
        // but its problem has been reported by then.
        member = static_cast<Enum>(firstValue + (name - names.begin()));
    }

    std::string file_;
    Problems& problems_;
};

}  // namespace tablec

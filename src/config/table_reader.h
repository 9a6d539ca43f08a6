// Builds rows and tables from table files. A file is a row count and the rows, each its fields in stored order.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "config/config_buffer.h"
#include "config/table_schema.h"

namespace game {

inline void ReadValue(ConfigBuffer& buffer, int& value) { value = buffer.ReadInt(); }
inline void ReadValue(ConfigBuffer& buffer, std::int64_t& value) { value = buffer.ReadLong(); }
inline void ReadValue(ConfigBuffer& buffer, float& value) { value = buffer.ReadFloat(); }
inline void ReadValue(ConfigBuffer& buffer, double& value) { value = buffer.ReadDouble(); }
inline void ReadValue(ConfigBuffer& buffer, bool& value) { value = buffer.ReadBool(); }
inline void ReadValue(ConfigBuffer& buffer, std::string& value) { value = buffer.ReadString(); }

// Takes each type that has no overload above, since a plain function wins over a template on an
// exact match. It calls itself for elements and fields, so lists of rows or dictionaries of lists
// need no code of their own.
template <class Value>
void ReadValue(ConfigBuffer& buffer, Value& value) {
    if constexpr (std::is_enum_v<Value>) {
        value = static_cast<Value>(buffer.ReadInt());
    } else if constexpr (ListValue<Value>) {
        value.resize(buffer.ReadCount());
        for (auto& element : value) ReadValue(buffer, element);
    } else if constexpr (DictionaryValue<Value>) {
        for (std::size_t left = buffer.ReadCount(); left > 0; --left) {
            // try_emplace leaves an existing entry alone, so a repeated key is caught before its
            // value is read over the first one.
            const auto [entry, isNew] = value.try_emplace(buffer.ReadInt());
            if (!isNew) ThrowDuplicateKey("a dictionary", entry->first);
            ReadValue(buffer, entry->second);
        }
    } else {
        // The comma fold runs from left to right, so VisitFields must hand over the fields in
        // stored order; a swapped pair would misread everything after it.
        value.VisitFields([&](auto&... fields) { (ReadValue(buffer, fields), ...); });
    }
}

// Bytes after the last row are ignored.
template <class Table>
[[nodiscard]] Table ReadTable(ConfigBuffer buffer) {
    const int rowCount = buffer.ReadInt();
    if constexpr (KeyedTable<Table>) {
        // The table is built only once all rows are read, so its constructor sees them complete. A
        // count of zero gives an empty table.
        std::vector<typename Table::Row> rows;
        for (int i = 0; i < rowCount; ++i) ReadValue(buffer, rows.emplace_back());
        return Table(std::move(rows));
    } else {
        // A single-row table still has the count in front, and it must be 1.
        if (rowCount != 1) throw ConfigFormatError("table mode=one, but size != 1");
        Table row;
        ReadValue(buffer, row);
        return row;
    }
}

}  // namespace game

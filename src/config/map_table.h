// A table of rows that are kept in file order and found by their key: `Id`, or `Key` where the row has no `Id`.
#pragma once

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

[[noreturn]] void ThrowMissingRow(std::string_view rowType, int key);
[[noreturn]] void ThrowMissingRow(std::string_view rowType, std::string_view key);
[[noreturn]] void ThrowDuplicateKey(std::string_view rowType, int key);
[[noreturn]] void ThrowDuplicateKey(std::string_view rowType, std::string_view key);

template <class Row>
[[nodiscard]] auto KeyOf(const Row& row) {
    if constexpr (requires { row.Id; }) {
        return row.Id;
    } else {
        return std::string_view(row.Key);
    }
}

// Rows stay where they are for the table's life. It cannot be copied: its index points into the rows.
template <class RowType, class Key = int>
class MapTable {
public:
    using Row = RowType;

    MapTable() = default;
    MapTable(MapTable&&) = default;
    MapTable& operator=(MapTable&&) = default;

    // Throws std::invalid_argument when two rows have one key.
    explicit MapTable(std::vector<Row> rows) : rows_(std::move(rows)) {
        byKey_.reserve(rows_.size());
        for (const Row& row : rows_) {
            if (!byKey_.emplace(KeyOf(row), &row).second) ThrowDuplicateKey(Row::kTypeName, KeyOf(row));
        }
    }

    [[nodiscard]] const std::vector<Row>& DataList() const { return rows_; }
    [[nodiscard]] const std::unordered_map<Key, const Row*>& DataMap() const { return byKey_; }

    // Throws std::out_of_range, naming the row type and the key, when there is no such row.
    [[nodiscard]] const Row& Get(Key key) const {
        const Row* row = GetOrDefault(key);
        if (!row) ThrowMissingRow(Row::kTypeName, key);
        return *row;
    }
    [[nodiscard]] Row& Get(Key key) { return const_cast<Row&>(std::as_const(*this).Get(key)); }
    [[nodiscard]] const Row& operator[](Key key) const { return Get(key); }

    // Null when there is no such row.
    [[nodiscard]] const Row* GetOrDefault(Key key) const {
        const auto found = byKey_.find(key);
        return found == byKey_.end() ? nullptr : found->second;
    }

private:
    std::vector<Row> rows_;
    std::unordered_map<Key, const Row*> byKey_;
};

}  // namespace game

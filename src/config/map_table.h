// A table of rows that are kept in file order and found by their key: `Id`, or `Key` where the row has no `Id`.
#pragma once

#include <cstddef>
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

// Rows stay where they are for the table's life. It cannot be copied: text keys point into the rows.
template <class RowType, class Key = int>
class MapTable {
public:
    using Row = RowType;

    MapTable() = default;
    MapTable(MapTable&&) = default;
    MapTable& operator=(MapTable&&) = default;

    // Throws std::invalid_argument when two rows have one key.
    explicit MapTable(std::vector<Row> rows) : rows_(std::move(rows)) {
        positions_.reserve(rows_.size());
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (!positions_.emplace(KeyOf(rows_[i]), i).second) ThrowDuplicateKey(Row::kTypeName, KeyOf(rows_[i]));
        }
    }

    [[nodiscard]] const std::vector<Row>& DataList() const { return rows_; }

    // Throws std::out_of_range, naming the row type and the key, when there is no such row.
    [[nodiscard]] const Row& Get(Key key) const { return rows_[PositionOf(key)]; }
    [[nodiscard]] Row& Get(Key key) { return rows_[PositionOf(key)]; }

    // Null when there is no such row.
    [[nodiscard]] const Row* GetOrDefault(Key key) const {
        const auto found = positions_.find(key);
        return found == positions_.end() ? nullptr : &rows_[found->second];
    }

private:
    [[nodiscard]] std::size_t PositionOf(Key key) const {
        const auto found = positions_.find(key);
        if (found == positions_.end()) ThrowMissingRow(Row::kTypeName, key);
        return found->second;
    }

    std::vector<Row> rows_;
    std::unordered_map<Key, std::size_t> positions_;
};

}  // namespace game

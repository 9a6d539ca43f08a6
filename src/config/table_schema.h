// What the reader, the table compiler and the debug text know of a table beyond its fields: the kinds of value, the
// names of enumeration members and the file keys. Game code has no need of it.
#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables.h"

namespace game {

template <class T>
concept ListValue = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
concept DictionaryValue = std::same_as<T, std::map<typename T::key_type, typename T::mapped_type>>;

// A table of many rows. Any other table is its one row.
template <class T>
concept KeyedTable = requires { typename T::Row; };

// The members' names, in the order of their consecutive values.
struct EnumNames {
    int firstValue = 0;
    std::vector<std::string_view> names;
};

EnumNames NamesOf(AchievementItemType);
EnumNames NamesOf(AdType);
EnumNames NamesOf(CurrencyType);
EnumNames NamesOf(EFlyingObjectType);
EnumNames NamesOf(ERewardType);
EnumNames NamesOf(ESideBarAdType);
EnumNames NamesOf(ESideBarInformationType);
EnumNames NamesOf(ESideBarSelectiveFeatureType);
EnumNames NamesOf(ResearchItemType);
EnumNames NamesOf(ResearchPageType);
EnumNames NamesOf(TrashCanStateType);

// The table's name in lower case, after the group of its row type if that has one: "tbitem", "worldconfig_tbworld".
[[nodiscard]] std::string FileKey(std::string_view tableName, std::string_view rowTypeName);

template <class Table>
[[nodiscard]] std::string FileKey(std::string_view tableName) {
    if constexpr (KeyedTable<Table>) {
        return FileKey(tableName, Table::Row::kTypeName);
    } else {
        return FileKey(tableName, Table::kTypeName);
    }
}

}  // namespace game

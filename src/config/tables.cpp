/*
 * Adds a second way into the number units: a symbol leads to an id, and the id to the row through
 * the inherited lookup.
 */
#include "config/tables.h"

#include <utility>

namespace game {

NumberUnitTable::NumberUnitTable(std::vector<DocNumberUnit> rows) : MapTable(std::move(rows)) {
    // Goes over DataList() because `rows` has already been moved into the base.
    for (const DocNumberUnit& unit : DataList()) {
        if (!idsBySymbol_.emplace(unit.Symbol, unit.Id).second) ThrowDuplicateKey(Row::kTypeName, unit.Symbol);
    }
}

const DocNumberUnit& NumberUnitTable::Get(std::string_view symbol) const {
    const DocNumberUnit* unit = GetOrDefault(symbol);
    if (!unit) ThrowMissingRow(Row::kTypeName, symbol);
    return *unit;
}

const DocNumberUnit* NumberUnitTable::GetOrDefault(std::string_view symbol) const {
    const auto found = idsBySymbol_.find(symbol);
    return found == idsBySymbol_.end() ? nullptr : GetOrDefault(found->second);
}

}  // namespace game

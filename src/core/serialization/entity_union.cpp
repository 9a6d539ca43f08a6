/*
 * Files each entry under its type, for the writer, and under its tag, for the reader.
 */
#include "core/serialization/entity_union.h"

#include <stdexcept>

#include <fmt/core.h>

namespace game {

void EntityUnion::Add(Entry entry) {
    const EntityType& type = *entry.type->entityType;
    // Both keys are checked before either map changes, so a refused entry leaves no half of itself
    // behind.
    if (Find(type) || Find(entry.tag)) {
        throw std::logic_error(fmt::format("{} or its tag {} is in the union already", type.Name(), entry.tag));
    }
    byType_.emplace(&type, entry);
    byTag_.emplace(entry.tag, entry);
}

const EntityUnion::Entry* EntityUnion::Find(const EntityType& type) const {
    const auto found = byType_.find(&type);
    return found == byType_.end() ? nullptr : &found->second;
}

const EntityUnion::Entry* EntityUnion::Find(std::uint16_t tag) const {
    const auto found = byTag_.find(tag);
    return found == byTag_.end() ? nullptr : &found->second;
}

}  // namespace game

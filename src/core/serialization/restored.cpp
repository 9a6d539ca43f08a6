/*
 * Turns a failed check on a decoded entity into a SerializationError that opens with the name of
 * the entity's type.
 */
#include "core/serialization/restored.h"

#include <unordered_set>

#include <fmt/core.h>

namespace game::Restored {

void Require(const Entity& entity, bool isSound, std::string_view complaint) {
    if (!isSound) throw SerializationError(fmt::format("{} {}", entity.Type().Name(), complaint));
}

void ThrowLacks(const Entity& entity, std::string_view what) {
    throw SerializationError(fmt::format("{} lacks its {}", entity.Type().Name(), what));
}

void RequireDistinctTypes(const Entity& owner, const EntitySet& set) {
    std::unordered_set<const EntityType*> types;
    for (const Entity* entity : AllIn<Entity>(set)) {
        // insert answers false for a type already seen, so the second of a pair throws; an absent
        // set passes.
        Require(owner, types.insert(&entity->Type()).second, "has two components of one type");
    }
}

}  // namespace game::Restored

// Checks on an entity that has been read but not attached, for a saved type's `void Verify() const`.
//
// Verify runs once the whole file is decoded, for what hangs under an entity before the entity itself. It asks for
// whatever the type's Deserialize and operations take for granted. A SerializationError marks the file as damaged; the
// std::out_of_range of a table's Get marks it as written for other tables.
#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/entity/entity.h"

namespace game {

class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Restored {

// Unless `isSound`, throws "<the entity's type> <complaint>".
void Require(const Entity& entity, bool isSound, std::string_view complaint);
[[noreturn]] void ThrowLacks(const Entity& entity, std::string_view what);

// Throws when two entities of the set have one type.
void RequireDistinctTypes(const Entity& owner, const EntitySet& set);

template <class T>
[[nodiscard]] std::vector<const T*> AllIn(const EntitySet& set) {
    std::vector<const T*> found;
    if (!set) return found;
    for (const Owned<Entity>& entity : *set) {
        if (const auto* match = dynamic_cast<const T*>(entity.Get())) found.push_back(match);
    }
    return found;
}

// The first T of the set. Throws when there is none.
template <class T>
const T& RequireIn(const Entity& owner, const EntitySet& set) {
    const std::vector<const T*> found = AllIn<T>(set);
    if (found.empty()) ThrowLacks(owner, ShortTypeName<T>());
    return *found.front();
}

template <class T>
const T& Component(const Entity& entity) {
    return RequireIn<T>(entity, entity.componentsDB);
}

template <class... Ts>
void RequireComponents(const Entity& entity) {
    (Component<Ts>(entity), ...);
}

template <class... Ts>
void RequireChildren(const Entity& entity) {
    (RequireIn<Ts>(entity, entity.childrenDB), ...);
}

}  // namespace Restored
}  // namespace game

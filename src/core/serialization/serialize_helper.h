// Turns a tree of saved entities into the bytes of the save file, and back.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/serialization/archive.h"
#include "core/serialization/restored.h"

namespace game::SerializeHelper {

[[nodiscard]] std::vector<std::uint8_t> Serialize(Entity& value, const SavedType& type);
[[nodiscard]] Owned<Entity> Deserialize(std::span<const std::uint8_t> bytes, const SavedType& type);

// Throws std::logic_error when a set holds an entity whose type has no tag.
template <class T>
[[nodiscard]] std::vector<std::uint8_t> Serialize(T& value) {
    return Serialize(value, kSavedType<T>);
}

// The tree is bare: nothing in it lives until its top is attached. Null when the bytes say so.
// Throws SerializationError for bytes that are not one whole, sound tree, and whatever a type's Verify throws.
template <class T>
[[nodiscard]] Owned<T> Deserialize(std::span<const std::uint8_t> bytes) {
    return static_cast<T*>(Deserialize(bytes, kSavedType<T>).Get());
}

}  // namespace game::SerializeHelper

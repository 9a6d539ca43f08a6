// The tags by which the save names the type of each entity in a set. app/type_list.cpp gives one to the type list.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/serialization/archive.h"

namespace game {

class EntityUnion {
public:
    struct Entry {
        std::uint16_t tag;
        const SavedType* type;
    };

    // Throws when the type or the tag is taken.
    template <class T>
    void Add(std::uint16_t tag) {
        Add({tag, &kSavedType<T>});
    }

    // Null when there is none.
    [[nodiscard]] const Entry* Find(const EntityType& type) const;
    [[nodiscard]] const Entry* Find(std::uint16_t tag) const;

private:
    void Add(Entry entry);

    std::unordered_map<const EntityType*, Entry> byType_;
    std::unordered_map<std::uint16_t, Entry> byTag_;
};

}  // namespace game

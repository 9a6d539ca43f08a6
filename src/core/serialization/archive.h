// How a saved entity type states its bytes. One list of members drives both writing and reading:
//
//   struct WrapStarComponent final : Entity, ISerializeToEntity {
//       void Members(Archive& archive) { archive(componentsDB, star, childrenDB, Id, starProgress); }
//       void Verify() const;  // optional: see restored.h
//       ...
//   };
//
// A member is a bool, int, enumeration, std::int64_t, float, double or EntitySet; an Owned<T> of a saved type, which is
// written in place; or a std::vector of those. Players' files depend on the order: only ever append to a list.
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "core/entity/entity.h"

namespace game {

class Archive;

// What the codec knows of one saved type.
struct SavedType {
    const EntityType* entityType;
    Owned<Entity> (*create)();
    void (*members)(Entity&, Archive&);
    void (*verify)(const Entity&);
};

template <class T>
inline constexpr SavedType kSavedType{
    &kEntityType<T>,
    [] { return Owned<Entity>(Entity::CreateRestored<T>()); },
    [](Entity& entity, Archive& archive) { static_cast<T&>(entity).Members(archive); },
    []([[maybe_unused]] const Entity& entity) {
        if constexpr (requires(const T& saved) { saved.Verify(); }) static_cast<const T&>(entity).Verify();
    },
};

class Archive {
public:
    // The members that an older file lacks become zero, false or absent.
    template <class... Members>
    void operator()(Members&... members) {
        int stored = MemberCount(sizeof...(members));
        ((stored-- > 0 ? Member(members) : void(members = {})), ...);
    }

protected:
    ~Archive() = default;
    static void RequireElement(const Entity* element);

private:
    template <class T>
        requires(std::is_arithmetic_v<T> || std::is_enum_v<T>)
    void Member(T& member) {
        static_assert(sizeof member == 4 || sizeof member == 8, "the save has no such kind of member");
        Raw(&member, sizeof member);
    }

    // An entity that also hangs under its owner is stored twice, and read back as two objects.
    template <class T>
    void Member(Owned<T>& member) {
        Owned<Entity> object = member;
        InPlace(object, kSavedType<T>);
        member = static_cast<T*>(object.Get());
    }

    // An absent list reads as empty.
    template <class T>
    void Member(std::vector<Owned<T>>& list) {
        list.resize(ListCount(list.size()));
        for (Owned<T>& element : list) {
            Member(element);
            RequireElement(element.Get());
        }
    }

    virtual void Member(bool& member) = 0;
    virtual void Member(EntitySet& member) = 0;
    virtual void Raw(void* bytes, std::size_t size) = 0;
    virtual void InPlace(Owned<Entity>& object, const SavedType& type) = 0;
    // Each is given the count in memory and answers the count in the file.
    virtual int MemberCount(int count) = 0;
    virtual std::size_t ListCount(std::size_t count) = 0;
};

}  // namespace game

/*
 * Writes a tree of entities depth first as bytes and builds it again from them, both by running
 * each type's own member list against an Archive. An object is one byte for its member count, then
 * its members; a set is a four-byte count, then tagged objects. The Writer appends to one buffer,
 * while the Reader consumes a shrinking span. Decoding first builds the tree with checks on its
 * structure, and once no byte is left over, runs each type's verify.
 */
#include "core/serialization/serialize_helper.h"

#include <bit>
#include <cstring>
#include <unordered_set>

#include <fmt/core.h>

#include "core/events/entity_event_system.h"
#include "core/serialization/entity_union.h"

namespace game {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the save as they lie");

constexpr std::uint8_t kWideTag = 250;  // the tag follows in two bytes; a header above this is null
// Shares its byte with the member count, so a saved type has to stay below 255 members.
constexpr std::uint8_t kNullObject = 255;
constexpr std::int32_t kAbsent = -1;
constexpr int kMaxDepth = 32;  // the game's tree is about ten deep

const EntityUnion& TheUnion() { return Checked(EntityEventSystem::Find<EntityUnion>()); }

class Writer final : public Archive {
public:
    void Object(Entity* object, const SavedType& type) {
        if (object) {
            type.members(*object, *this);
        } else {
            Put(kNullObject);
        }
    }

    std::vector<std::uint8_t> bytes;

private:
    template <class T>
    void Put(T value) {
        Raw(&value, sizeof value);
    }

    void UnionEntry(Entity& entity) {
        const EntityUnion::Entry* entry = union_.Find(entity.Type());
        if (!entry) throw std::logic_error(fmt::format("{} is not in the union of Entity", entity.Type().Name()));
        // Tag 249 takes one byte. Tag 250 takes three: 250 as the marker, then 250 and 0, low byte
        // first.
        if (entry->tag < kWideTag) {
            Put(static_cast<std::uint8_t>(entry->tag));
        } else {
            Put(kWideTag);
            Put(entry->tag);
        }
        Object(&entity, *entry->type);
    }

    void Member(bool& member) override { Put<std::uint8_t>(member ? 1 : 0); }

    void Member(EntitySet& set) override {
        // Absent is -1 and empty is 0, so the two stay distinct when read back.
        if (!set) return Put(kAbsent);
        ListCount(set->size());
        for (const Owned<Entity>& entity : *set) UnionEntry(*entity);
    }

    void Raw(void* source, std::size_t size) override {
        const auto* first = static_cast<const std::uint8_t*>(source);
        bytes.insert(bytes.end(), first, first + size);
    }

    void InPlace(Owned<Entity>& object, const SavedType& type) override { Object(object.Get(), type); }

    int MemberCount(int count) override {
        Put(static_cast<std::uint8_t>(count));
        return count;
    }

    std::size_t ListCount(std::size_t count) override {
        Put(static_cast<std::int32_t>(count));
        return count;
    }

    const EntityUnion& union_ = TheUnion();
};

// Trusts nothing in the bytes.
class Reader final : public Archive {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    Owned<Entity> WholeTree(const SavedType& type) {
        Owned<Entity> top = Object(type);
        // A count that has shrunk leaves a tree that looks complete, with the rest of the player's game behind it.
        if (!rest_.empty()) throw SerializationError(fmt::format("{} bytes follow the end", rest_.size()));
        for (const auto& [object, objectType] : objects_) objectType->verify(*object);
        return top;
    }

private:
    template <class T>
    T Take() {
        T value;
        Raw(&value, sizeof value);
        return value;
    }

    Owned<Entity> Object(const SavedType& type) {
        // This byte is either the null mark or the member count. Nested objects overwrite
        // storedMembers_, so it holds good only because Archive asks MemberCount for it before
        // reading the first member.
        storedMembers_ = Take<std::uint8_t>();
        if (storedMembers_ == kNullObject) return nullptr;
        // Stops at the 33rd level, before a damaged file can recurse until the stack runs out.
        if (++depth_ > kMaxDepth) throw SerializationError("the entities are nested too deeply");
        typeName_ = type.entityType->Name();
        Owned<Entity> object = type.create();
        type.members(*object, *this);
        --depth_;

        Restored::RequireDistinctTypes(*object, object->componentsDB);
        RequireDistinctIds(*object);
        // Joins the list after its members have been read, so WholeTree verifies whatever hangs
        // below an object before the object itself.
        objects_.emplace_back(object, &type);
        return object;
    }

    static void RequireDistinctIds(const Entity& parent) {
        std::unordered_set<std::int64_t> ids;
        for (const Entity* child : Restored::AllIn<Entity>(parent.childrenDB)) {
            Restored::Require(parent, ids.insert(child->Id).second, "has two children with one id");
        }
    }

    Owned<Entity> UnionEntry() {
        const auto header = Take<std::uint8_t>();
        // The Writer gives no header from 251 to 255; such a one becomes null, which
        // RequireElement then refuses.
        if (header > kWideTag) return nullptr;
        const std::uint16_t tag = header == kWideTag ? Take<std::uint16_t>() : header;
        const EntityUnion::Entry* entry = union_.Find(tag);
        if (!entry) throw SerializationError(fmt::format("invalid tag {} for Entity", tag));
        return Object(*entry->type);
    }

    // Every element takes at least a byte, so no count asks for more memory than the file's size allows.
    std::optional<std::size_t> Count() {
        const auto count = Take<std::int32_t>();
        if (count == kAbsent) return std::nullopt;
        // Only -1 means absent, so -2 is damage. With 3 bytes left, a count of 4 throws before
        // room is made for it.
        if (count < 0 || std::cmp_greater(count, rest_.size())) {
            throw SerializationError(fmt::format("invalid count {} with {} bytes left", count, rest_.size()));
        }
        return count;
    }

    void Member(bool& member) override { member = Take<std::uint8_t>() != 0; }

    void Member(EntitySet& set) override {
        const std::optional<std::size_t> count = Count();
        if (!count) return set.reset();
        for (Owned<Entity>& entity : set.emplace(*count)) {
            entity = UnionEntry();
            RequireElement(entity.Get());
        }
    }

    void Raw(void* target, std::size_t size) override {
        if (size > rest_.size()) throw SerializationError("the bytes end too soon");
        std::memcpy(target, rest_.data(), size);
        rest_ = rest_.subspan(size);
    }

    void InPlace(Owned<Entity>& object, const SavedType& type) override { object = Object(type); }

    int MemberCount(int count) override {
        // A longer list cannot be skipped, as the sizes of the unknown members are not in the
        // file. A shorter one comes from an older file: 2 stored of 3 answers 2, and Archive
        // clears the third member.
        if (storedMembers_ > count) {
            throw SerializationError(fmt::format("{} has {} members, not {}", typeName_, count, storedMembers_));
        }
        return storedMembers_;
    }

    std::size_t ListCount(std::size_t) override { return Count().value_or(0); }

    const EntityUnion& union_ = TheUnion();
    std::span<const std::uint8_t> rest_;
    std::vector<std::pair<Owned<Entity>, const SavedType*>> objects_;
    int depth_ = 0;
    // Of the object that was begun last.
    std::string_view typeName_;
    int storedMembers_ = 0;
};

}  // namespace

void Archive::RequireElement(const Entity* element) {
    // Lists come through here in both directions, so a null element stops a write as well.
    if (!element) throw SerializationError("a set or a list holds a null");
}

std::vector<std::uint8_t> SerializeHelper::Serialize(Entity& value, const SavedType& type) {
    Writer writer;
    writer.Object(&value, type);
    // Without the move, returning a member of a local would copy the whole buffer.
    return std::move(writer.bytes);
}

Owned<Entity> SerializeHelper::Deserialize(std::span<const std::uint8_t> bytes, const SavedType& type) {
    return Reader(bytes).WholeTree(type);
}

}  // namespace game

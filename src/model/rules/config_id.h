// Lists whose members each stand for one row of a table: the worlds, a world's lines, a line's producers, and so on.
//
// The members are children of a holder. The holder carries the registry, and the registry the list of unlocked members.
#pragma once

#include <vector>

#include "core/serialization/archive.h"
#include "model/rules/rule_factory.h"

namespace game {

// A member's row, and its neighbours in the table's chain.
struct ConfigIdComponent final : Entity, ISerializeToEntity {
    void Awake(int id) { configId = id; }
    void Members(Archive& archive) { archive(componentsDB, configId, childrenDB, Id, preConfigId, nextConfigId); }

    int configId = 0;
    int preConfigId = 0;
    int nextConfigId = 0;
};

namespace ConfigIdComponentSystem {

inline void SetPreConfigId(ConfigIdComponent& self, int id) { self.preConfigId = id; }
inline void SetNextConfigId(ConfigIdComponent& self, int id) { self.nextConfigId = id; }

}  // namespace ConfigIdComponentSystem

[[nodiscard]] inline int ConfigIdOf(const Entity& member) { return member.Require<ConfigIdComponent>().configId; }

// Gives a member the Id, PreId and NextId of its row.
void AddChainedConfigId(Entity& member, const auto& row) {
    auto& ids = member.AddComponent<ConfigIdComponent>(row.Id);
    ConfigIdComponentSystem::SetPreConfigId(ids, row.PreId);
    ConfigIdComponentSystem::SetNextConfigId(ids, row.NextId);
}

// Entities by configuration id, in the order of adding. The lists are short, so it is searched from the front.
class ConfigIdDict {
public:
    // Throws when the member's id is taken.
    void Add(Entity& member);
    void Remove(int configId);
    [[nodiscard]] Entity* Find(int configId) const;
    [[nodiscard]] int Count() const { return static_cast<int>(entries_.size()); }

    // A snapshot of the members that are a T.
    template <class T = Entity>
    [[nodiscard]] std::vector<T*> Values() const {
        std::vector<T*> values;
        values.reserve(entries_.size());
        for (const Entry& entry : entries_) {
            if (T* value = dynamic_cast<T*>(entry.member.Get())) values.push_back(value);
        }
        return values;
    }

private:
    struct Entry {
        int configId;
        Ref<Entity> member;
    };

    std::vector<Entry> entries_;
};

// The registry.
struct ConfigIdChildDictComponent final : Entity, ISerializeToEntity {
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, firstConfigId, childrenDB, Id); }

    int firstConfigId = 0;
    ConfigIdDict dict;
    Ref<Entity> current;
};

// Lookups give an empty handle for what is not there, or is not a T.
namespace ConfigIdChildDictComponentSystem {

// A child without a ConfigIdComponent is left out.
void AddToDict(ConfigIdChildDictComponent& self, Entity& child);

// A new child of `parent`, whose Awake is given the id.
template <class T>
T& AddToDict(ConfigIdChildDictComponent& self, Entity& parent, int configId) {
    T& member = parent.AddChild<T>(configId);
    if (!member.template GetComponent<ConfigIdComponent>()) member.template AddComponent<ConfigIdComponent>(configId);
    AddToDict(self, member);
    return member;
}

// Disposes the member.
void Remove(ConfigIdChildDictComponent& self, int configId);
inline void SetFirstConfigId(ConfigIdChildDictComponent& self, int configId) { self.firstConfigId = configId; }
[[nodiscard]] inline int GetValueCount(const ConfigIdChildDictComponent& self) { return self.dict.Count(); }

template <class T = Entity>
[[nodiscard]] Ref<T> Get(const ConfigIdChildDictComponent& self, int configId) {
    return dynamic_cast<T*>(self.dict.Find(configId));
}

template <class T = Entity>
[[nodiscard]] Ref<T> GetFirst(const ConfigIdChildDictComponent& self) {
    return Get<T>(self, self.firstConfigId);
}

// Throws when `configId` is not registered.
template <class T = Entity>
[[nodiscard]] Ref<T> GetPre(const ConfigIdChildDictComponent& self, int configId) {
    return Get<T>(self, Get(self, configId)->Require<ConfigIdComponent>().preConfigId);
}

template <class T = Entity>
[[nodiscard]] Ref<T> GetNext(const ConfigIdChildDictComponent& self, int configId, bool nextNullUseFirst = false) {
    const Ref<Entity> member = Get(self, configId);
    if (!member) return nullptr;
    const Ref<T> next = Get<T>(self, member->Require<ConfigIdComponent>().nextConfigId);
    return !next && nextNullUseFirst ? GetFirst<T>(self) : next;
}

inline void SetCurrent(ConfigIdChildDictComponent& self, Ref<Entity> member) { self.current = member; }

template <class T = Entity>
[[nodiscard]] Ref<T> GetCurrent(const ConfigIdChildDictComponent& self) {
    return dynamic_cast<T*>(self.current.Get());
}

// These four throw when there is no current member.
template <class T = Entity>
[[nodiscard]] Ref<T> GetCurrentPre(const ConfigIdChildDictComponent& self) {
    return GetPre<T>(self, ConfigIdOf(*self.current));
}

template <class T = Entity>
[[nodiscard]] Ref<T> GetCurrentNext(const ConfigIdChildDictComponent& self) {
    return GetNext<T>(self, ConfigIdOf(*self.current));
}

void SetPreAsCurrent(ConfigIdChildDictComponent& self);
void SetNextAsCurrent(ConfigIdChildDictComponent& self, bool nextNullUseFirst);

}  // namespace ConfigIdChildDictComponentSystem

// The unlocked members: in the order of unlocking, but in the registry's order after a load. The holder adds it to the
// registry at creation and at every load.
struct ConfigIdUnlockChildDictComponent final : Entity {
    void Awake();

    int latestUnlockConfigId = 0;
    ConfigIdDict dict;
};

namespace ConfigIdUnlockChildDictComponentSystem {

// A member that is still locked is left out.
void AddToDict(ConfigIdUnlockChildDictComponent& self, Entity& member);
[[nodiscard]] bool IsPreUnlock(const ConfigIdUnlockChildDictComponent& self, int configId);
[[nodiscard]] bool IsAllUnlock(const ConfigIdUnlockChildDictComponent& self);

template <class T = Entity>
[[nodiscard]] Ref<T> GetChild(const ConfigIdUnlockChildDictComponent& self, int configId) {
    return dynamic_cast<T*>(self.dict.Find(configId));
}

template <class T = Entity>
[[nodiscard]] Ref<T> GetLastUnlockChild(const ConfigIdUnlockChildDictComponent& self) {
    return GetChild<T>(self, self.latestUnlockConfigId);
}

// The member after the one unlocked last; empty while none is.
template <class T = Entity>
[[nodiscard]] Ref<T> GetNextUnlockChild(const ConfigIdUnlockChildDictComponent& self) {
    return ConfigIdChildDictComponentSystem::GetNext<T>(self.RequireParent<ConfigIdChildDictComponent>(),
                                                        self.latestUnlockConfigId);
}

}  // namespace ConfigIdUnlockChildDictComponentSystem

// A registry that stays out of the save.
struct ConfigIdChildDictNotSerializeComponent final : Entity {
    void Awake() { configIdChildDictComponent = AddChild<ConfigIdChildDictComponent>(); }

    Owned<ConfigIdChildDictComponent> configIdChildDictComponent;
};

using ConfigIdChildDictNotSerializeComponentFactory = RuleFactory<ConfigIdChildDictNotSerializeComponent>;

namespace ConfigIdChildDictNotSerializeComponentSystem {

template <class T>
T& AddToDict(ConfigIdChildDictNotSerializeComponent& self, Entity& parent, int configId) {
    return ConfigIdChildDictComponentSystem::AddToDict<T>(*self.configIdChildDictComponent, parent, configId);
}

template <class T = Entity>
[[nodiscard]] Ref<T> Get(const ConfigIdChildDictNotSerializeComponent& self, int configId) {
    return ConfigIdChildDictComponentSystem::Get<T>(*self.configIdChildDictComponent, configId);
}

void Remove(ConfigIdChildDictNotSerializeComponent& self, int configId);
[[nodiscard]] int GetValueCount(const ConfigIdChildDictNotSerializeComponent& self);

}  // namespace ConfigIdChildDictNotSerializeComponentSystem

// What every holder does. Its own system takes the two getters in with `using game::GetChildDict;`.

[[nodiscard]] ConfigIdChildDictComponent& GetChildDict(const Entity& holder);
[[nodiscard]] ConfigIdUnlockChildDictComponent& GetUnlockChildDict(const Entity& holder);

// An empty registry that has its list of unlocked members.
ConfigIdChildDictComponent& AddUnlockableRegistry(Entity& holder, int firstConfigId);
// For a holder's Deserialize.
void RestoreUnlockChildDict(Entity& holder);

// An unlockable registry with one T for each row along the table's NextId, until an id names no row.
template <class T>
void AddChainedMembers(Entity& holder, const auto& table, int firstConfigId) {
    auto& registry = AddUnlockableRegistry(holder, firstConfigId);
    for (auto* row = table.GetOrDefault(firstConfigId); row; row = table.GetOrDefault(row->NextId)) {
        ConfigIdChildDictComponentSystem::AddToDict<T>(registry, holder, row->Id);
    }
}

// Snapshots, to walk: `for (Producer* producer : UnlockedMembersOf<Producer>(producers))`.
template <class T>
[[nodiscard]] std::vector<T*> MembersOf(const Entity& holder) {
    return GetChildDict(holder).dict.Values<T>();
}

template <class T>
[[nodiscard]] std::vector<T*> UnlockedMembersOf(const Entity& holder) {
    return GetUnlockChildDict(holder).dict.Values<T>();
}

// Null while none is unlocked.
[[nodiscard]] Entity* RandomUnlockedMemberOf(const Entity& holder);

namespace Restored {

[[nodiscard]] int ConfigId(const Entity& member);
// The holder has a registry, and no two of its children have one configuration id.
void RequireRegistry(const Entity& holder);
// That, and the registry's first member is among the children.
void RequireChain(const Entity& holder);

}  // namespace Restored
}  // namespace game

/*
 * Tracks which child of a holder stands for which table row, and which of those are unlocked. The
 * registry is a component of the holder and the unlocked list a component of the registry, so
 * lookups go down that path. Neither dictionary is archived: after a load the registry refills
 * from the holder's children, and only then can the unlocked list be rebuilt from the registry.
 * The Restored checks read the stored children directly and need no dictionary.
 */
#include "model/rules/config_id.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "core/serialization/restored.h"
#include "core/util/random_generator.h"
#include "model/rules/unlock.h"

namespace game {

void ConfigIdDict::Add(Entity& member) {
    const int configId = ConfigIdOf(member);
    if (Find(configId)) {
        throw std::invalid_argument(fmt::format("{} {} is registered already", member.Type().Name(), configId));
    }
    entries_.push_back({configId, member});
}

// Drops only the entry; the entity lives on. An id that is not listed changes nothing.
void ConfigIdDict::Remove(int configId) {
    std::erase_if(entries_, [configId](const Entry& entry) { return entry.configId == configId; });
}

Entity* ConfigIdDict::Find(int configId) const {
    const auto found = std::ranges::find(entries_, configId, &Entry::configId);
    return found == entries_.end() ? nullptr : found->member.Get();
}

void ConfigIdChildDictComponent::Deserialize() {
    for (Entity* child : RequireParent().Children()) ConfigIdChildDictComponentSystem::AddToDict(*this, *child);
}

namespace ConfigIdChildDictComponentSystem {

void AddToDict(ConfigIdChildDictComponent& self, Entity& child) {
    // Deserialize passes in every child of the holder, so those that stand for no row are skipped
    // here.
    if (child.GetComponent<ConfigIdComponent>()) self.dict.Add(child);
}

void Remove(ConfigIdChildDictComponent& self, int configId) {
    // Looked up before the entry is erased, since Find could not return it afterwards.
    Entity* member = self.dict.Find(configId);
    self.dict.Remove(configId);
    if (member) member->Dispose();
}

void SetPreAsCurrent(ConfigIdChildDictComponent& self) { self.current = GetCurrentPre(self); }

void SetNextAsCurrent(ConfigIdChildDictComponent& self, bool nextNullUseFirst) {
    // In a chain 1, 2, 3 with 3 current, the flag makes 1 current; without it, current becomes
    // empty and the next step throws.
    self.current = GetNext(self, ConfigIdOf(*self.current), nextNullUseFirst);
}

}  // namespace ConfigIdChildDictComponentSystem

// Finds nothing in a new registry. After a load the last unlocked member in registry order counts
// as the latest: unlocked as 1, 3, 2 in play, the latest is 2, but after a load it is 3.
void ConfigIdUnlockChildDictComponent::Awake() {
    for (Entity* member : RequireParent<ConfigIdChildDictComponent>().dict.Values()) {
        ConfigIdUnlockChildDictComponentSystem::AddToDict(*this, *member);
    }
}

namespace ConfigIdUnlockChildDictComponentSystem {

// Call it after the member's unlocking and once only, because a second call for the same id
// throws.
void AddToDict(ConfigIdUnlockChildDictComponent& self, Entity& member) {
    if (!IsUnlock(member)) return;
    self.dict.Add(member);
    self.latestUnlockConfigId = ConfigIdOf(member);
}

bool IsPreUnlock(const ConfigIdUnlockChildDictComponent& self, int configId) {
    const Ref<Entity> previous =
        ConfigIdChildDictComponentSystem::GetPre(self.RequireParent<ConfigIdChildDictComponent>(), configId);
    // A member without a registered predecessor passes, which lets the first of a chain be
    // unlocked.
    return !previous || IsUnlock(*previous);
}

bool IsAllUnlock(const ConfigIdUnlockChildDictComponent& self) {
    // Comparing counts is enough because ids are unique in both lists. An empty registry counts as
    // all unlocked.
    return self.dict.Count() == self.RequireParent<ConfigIdChildDictComponent>().dict.Count();
}

}  // namespace ConfigIdUnlockChildDictComponentSystem

void ConfigIdChildDictNotSerializeComponentSystem::Remove(ConfigIdChildDictNotSerializeComponent& self, int configId) {
    ConfigIdChildDictComponentSystem::Remove(*self.configIdChildDictComponent, configId);
}

int ConfigIdChildDictNotSerializeComponentSystem::GetValueCount(const ConfigIdChildDictNotSerializeComponent& self) {
    return ConfigIdChildDictComponentSystem::GetValueCount(*self.configIdChildDictComponent);
}

ConfigIdChildDictComponent& GetChildDict(const Entity& holder) { return holder.Require<ConfigIdChildDictComponent>(); }

ConfigIdUnlockChildDictComponent& GetUnlockChildDict(const Entity& holder) {
    return GetChildDict(holder).Require<ConfigIdUnlockChildDictComponent>();
}

// Members registered later are not listed as unlocked by that; each needs its own AddToDict on the
// unlocked list.
ConfigIdChildDictComponent& AddUnlockableRegistry(Entity& holder, int firstConfigId) {
    auto& registry = holder.AddComponent<ConfigIdChildDictComponent>();
    registry.AddComponent<ConfigIdUnlockChildDictComponent>();
    ConfigIdChildDictComponentSystem::SetFirstConfigId(registry, firstConfigId);
    return registry;
}

// The new component reads the registry as it wakes, so the registry must have been refilled
// before.
void RestoreUnlockChildDict(Entity& holder) { GetChildDict(holder).AddComponent<ConfigIdUnlockChildDictComponent>(); }

Entity* RandomUnlockedMemberOf(const Entity& holder) {
    const std::vector<Entity*> unlocked = UnlockedMembersOf<Entity>(holder);
    return unlocked.empty() ? nullptr : RandomGenerator::RandomArray(unlocked);
}

namespace Restored {
namespace {

std::set<int> DistinctMemberIds(const Entity& holder) {
    std::set<int> ids;
    for (const Entity* child : AllIn<Entity>(holder.childrenDB)) {
        for (const ConfigIdComponent* member : AllIn<ConfigIdComponent>(child->componentsDB)) {
            // The insertion fails on a repeat: ids 4, 7, 4 are refused at the third.
            Require(holder, ids.insert(member->configId).second, "has two members for one row");
        }
    }
    return ids;
}

}  // namespace

int ConfigId(const Entity& member) { return Component<ConfigIdComponent>(member).configId; }

void RequireRegistry(const Entity& holder) {
    RequireComponents<ConfigIdChildDictComponent>(holder);
    // Called for its check alone; the set is not needed.
    DistinctMemberIds(holder);
}

void RequireChain(const Entity& holder) {
    const int firstId = Component<ConfigIdChildDictComponent>(holder).firstConfigId;
    // A holder without members fails here too, as the set is then empty.
    if (!DistinctMemberIds(holder).contains(firstId)) ThrowLacks(holder, "first member");
}

}  // namespace Restored
}  // namespace game

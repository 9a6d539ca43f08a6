/*
 * Holds the worlds as children and finds them through a registry that maps config ids to entities
 * and remembers the current one. Awake fills the registry from the config table and Deserialize
 * restores it from loaded children; both then make the first world current. Lookups and moves
 * between worlds go through the registry, while unlocking and collecting are passed on to
 * WorldSystem.
 */
#include "model/world/world_component.h"

#include "config/config.h"

namespace game {

namespace Registry = ConfigIdChildDictComponentSystem;

void WorldComponent::Awake() {
    auto& registry = AddUnlockableRegistry(*this, Config().TbCommonConfig.FirstWorldId);
    // The worlds must be in the registry before the next two calls, which look up the first one
    // there.
    for (const DocWorld& row : Config().TbWorld.DataList()) Registry::AddToDict<World>(registry, *this, row.Id);
    WorldComponentSystem::UnlockFirstChild(*this);
    WorldComponentSystem::SetFirstAsCurrent(*this);
}

void WorldComponent::Deserialize() {
    // Comes first, because SetFirstAsCurrent reads the restored registry.
    RestoreUnlockChildDict(*this);
    WorldComponentSystem::SetFirstAsCurrent(*this);
}

void WorldComponent::Verify() const { Restored::RequireChain(*this); }

namespace WorldComponentSystem {

Ref<World> GetChild(const WorldComponent& self, int configId) {
    return Registry::Get<World>(GetChildDict(self), configId);
}

Ref<World> GetFirstChild(const WorldComponent& self) { return Registry::GetFirst<World>(GetChildDict(self)); }

Ref<World> GetCurrent(const WorldComponent& self) { return Registry::GetCurrent<World>(GetChildDict(self)); }

Ref<World> GetCurrentPre(const WorldComponent& self) { return Registry::GetCurrentPre<World>(GetChildDict(self)); }

Ref<World> GetCurrentNext(const WorldComponent& self) { return Registry::GetCurrentNext<World>(GetChildDict(self)); }

void SetFirstAsCurrent(WorldComponent& self) { Registry::SetCurrent(GetChildDict(self), GetFirstChild(self)); }

void SetPreAsCurrent(WorldComponent& self) { Registry::SetPreAsCurrent(GetChildDict(self)); }

void SetNextAsCurrent(WorldComponent& self) {
    Registry::SetNextAsCurrent(GetChildDict(self), /*nextNullUseFirst=*/true);
}

// The child is used without a check, so configId must belong to a registered world.
bool UnlockChild(WorldComponent& self, int configId) { return WorldSystem::Unlock(*GetChild(self, configId), self); }

bool UnlockFirstChild(WorldComponent& self) { return WorldSystem::Unlock(*GetFirstChild(self), self); }

void CollectAtQuit(WorldComponent& self) {
    for (World* world : self.Children<World>()) WorldSystem::CollectAtQuit(*world);
}

}  // namespace WorldComponentSystem

Ref<World> CurrentWorldOf(const Entity& entity) {
    const auto* worlds = entity.DomainScene().GetComponent<WorldComponent>();
    // No component yet means an empty answer, so callers have to test the result.
    return worlds ? WorldComponentSystem::GetCurrent(*worlds) : nullptr;
}

}  // namespace game

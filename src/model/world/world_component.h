// All the worlds, and which one is on screen. Every start begins in the first.
#pragma once

#include "model/rules/config_id.h"
#include "model/world/world.h"

namespace game {

struct WorldComponent final : Entity, ISerializeToEntity {
    void Awake();
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, childrenDB, Id); }
    void Verify() const;
};

namespace WorldComponentSystem {

using game::GetChildDict;
using game::GetUnlockChildDict;
[[nodiscard]] Ref<World> GetChild(const WorldComponent& self, int configId);
[[nodiscard]] Ref<World> GetFirstChild(const WorldComponent& self);

[[nodiscard]] Ref<World> GetCurrent(const WorldComponent& self);
[[nodiscard]] Ref<World> GetCurrentPre(const WorldComponent& self);
[[nodiscard]] Ref<World> GetCurrentNext(const WorldComponent& self);
void SetFirstAsCurrent(WorldComponent& self);
// Before the first there is no current world; after the last comes the first.
void SetPreAsCurrent(WorldComponent& self);
void SetNextAsCurrent(WorldComponent& self);

bool UnlockChild(WorldComponent& self, int configId);
bool UnlockFirstChild(WorldComponent& self);

// Every world's; see WorldSystem::CollectAtQuit.
void CollectAtQuit(WorldComponent& self);

}  // namespace WorldComponentSystem

// The world on screen in the entity's scene. Empty until the worlds are built or loaded.
[[nodiscard]] Ref<World> CurrentWorldOf(const Entity& entity);

}  // namespace game

// The producers of one line, with the line's switch for rare items.
#pragma once

#include "model/rules/feature_switch.h"
#include "model/world/producer.h"

namespace game {

struct ProducerComponent final : Entity, ISerializeToEntity {
    void Awake(int firstProducerId);
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, producerRareItemFeatureComponent, childrenDB, Id); }
    void Verify() const;

    Owned<WrapFeatureComponent> producerRareItemFeatureComponent;
};

namespace ProducerComponentSystem {

using game::GetChildDict;
using game::GetUnlockChildDict;
[[nodiscard]] Ref<Producer> GetChild(const ProducerComponent& self, int configId);
[[nodiscard]] Ref<Producer> GetFirstChild(const ProducerComponent& self);
[[nodiscard]] Ref<Producer> GetLastUnlockChild(const ProducerComponent& self);
[[nodiscard]] Ref<Producer> GetNextUnlockChild(const ProducerComponent& self);
// One of the unlocked producers; empty while there is none.
[[nodiscard]] Ref<Producer> GetRandomChild(const ProducerComponent& self);
// Counts the confirmed producers only.
[[nodiscard]] int GetUnlockProducerCount(const ProducerComponent& self);

// The producer before it has to be bought, but need not be built.
[[nodiscard]] bool CanUnlockChild(const ProducerComponent& self, int configId);
bool UnlockChild(ProducerComponent& self, int configId);
// Leaves it with its first item, and opens the window whose closing confirms it.
void UnlockFirstChild(ProducerComponent& self);

bool ActivateProducerRareItemFeature(ProducerComponent& self, int producerId, int level);
[[nodiscard]] bool IsProducerRareItemFeatureActivate(const ProducerComponent& self);

}  // namespace ProducerComponentSystem

namespace ProducerHelper {

// Empty when the world, the line or the producer is not there.
[[nodiscard]] Ref<Producer> Get(const EntityScene& scene, int worldId, int productionLineId, int producerId);

}  // namespace ProducerHelper

// The bought producers of the world's bought lines, both in the order of unlocking.
[[nodiscard]] std::vector<Producer*> UnlockedProducersOf(const World& world);

}  // namespace game

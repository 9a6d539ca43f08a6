/*
 * Keeps the chain of producers that belongs to one production line: it creates the chain from the
 * config table, restores and checks it on a load, and buys its members in order. Buying tests the
 * order here first, then leaves the price and the lock to ProducerSystem. The line's rare item
 * switch is a feature child of the same component, found again by its feature id. Two helpers at
 * the end reach producers from outside, one by ids from a scene and one by walking a world's
 * unlocked lines.
 */
#include "model/world/producer_component.h"

#include <algorithm>

#include "config/config.h"
#include "model/presentation_hooks.h"
#include "model/world/production_line.h"
#include "model/world/world.h"

namespace game {
namespace {

namespace Registry = ConfigIdChildDictComponentSystem;
namespace Unlocked = ConfigIdUnlockChildDictComponentSystem;

int RareItemFeatureId() { return Config().TbProducerConfig.ProducerRareItemFeatureId; }

}  // namespace

void ProducerComponent::Awake(int firstProducerId) {
    AddChainedMembers<Producer>(*this, Config().TbProducer, firstProducerId);
    producerRareItemFeatureComponent = WrapFeatureComponentFactory::NewChild(*this, RareItemFeatureId());
}

void ProducerComponent::Deserialize() {
    RestoreUnlockChildDict(*this);
    // The switch is looked up among the children by its id, so the configured id has to stay the
    // one Awake created it with.
    producerRareItemFeatureComponent = FeatureChildOf(*this, RareItemFeatureId());
}

void ProducerComponent::Verify() const {
    Restored::RequireChain(*this);
    Restored::RequireFeatureChild(*this, RareItemFeatureId());
}

namespace ProducerComponentSystem {

Ref<Producer> GetChild(const ProducerComponent& self, int configId) {
    return Registry::Get<Producer>(GetChildDict(self), configId);
}

Ref<Producer> GetFirstChild(const ProducerComponent& self) { return Registry::GetFirst<Producer>(GetChildDict(self)); }

Ref<Producer> GetLastUnlockChild(const ProducerComponent& self) {
    return Unlocked::GetLastUnlockChild<Producer>(GetUnlockChildDict(self));
}

Ref<Producer> GetNextUnlockChild(const ProducerComponent& self) {
    return Unlocked::GetNextUnlockChild<Producer>(GetUnlockChildDict(self));
}

Ref<Producer> GetRandomChild(const ProducerComponent& self) {
    // A cast of an empty draw is empty again, so no test is needed before it.
    return dynamic_cast<Producer*>(RandomUnlockedMemberOf(self));
}

int GetUnlockProducerCount(const ProducerComponent& self) {
    return static_cast<int>(std::ranges::count_if(UnlockedMembersOf<Producer>(self), [](const Producer* producer) {
        // A producer that is bought but not yet confirmed is left out: three bought and two
        // confirmed give 2.
        return producer->Require<ManualAvailableComponent>().isManualAvailable;
    }));
}

bool CanUnlockChild(const ProducerComponent& self, int configId) {
    // The order is tested before the child is dereferenced, and the price is looked at only for
    // the producer whose turn it is.
    return Unlocked::IsPreUnlock(GetUnlockChildDict(self), configId) &&
           ProducerSystem::CanUnlock(*GetChild(self, configId));
}

bool UnlockChild(ProducerComponent& self, int configId) {
    return CanUnlockChild(self, configId) && ProducerSystem::Unlock(*GetChild(self, configId), self);
}

void UnlockFirstChild(ProducerComponent& self) {
    Producer& first = *GetFirstChild(self);
    UnlockChild(self, ConfigIdOf(first));
    // Set by hand because this producer skips the item choice, and before the hook runs, so that
    // the window finds the choice already made.
    first.hasChooseItem = true;
    Present(&PresentationHooks::showNewProducerUnlock, first);
}

bool ActivateProducerRareItemFeature(ProducerComponent& self, int producerId, int level) {
    return WrapFeatureComponentSystem::Activate(*self.producerRareItemFeatureComponent, producerId, level);
}

bool IsProducerRareItemFeatureActivate(const ProducerComponent& self) {
    return self.producerRareItemFeatureComponent->active;
}

}  // namespace ProducerComponentSystem

Ref<Producer> ProducerHelper::Get(const EntityScene& scene, int worldId, int productionLineId, int producerId) {
    const Ref<ProductionLine> line = ProductionLineHelper::Get(scene, worldId, productionLineId);
    return line ? ProducerComponentSystem::GetChild(line->Require<ProducerComponent>(), producerId) : nullptr;
}

std::vector<Producer*> UnlockedProducersOf(const World& world) {
    std::vector<Producer*> all;
    for (const ProductionLine* line : UnlockedMembersOf<ProductionLine>(world.Require<ProductionLineComponent>())) {
        const std::vector<Producer*> producers = UnlockedMembersOf<Producer>(line->Require<ProducerComponent>());
        // Keeps the result grouped by line: two producers of the first line come before the one of
        // the second. The pointers do not own the producers.
        all.insert(all.end(), producers.begin(), producers.end());
    }
    return all;
}

}  // namespace game

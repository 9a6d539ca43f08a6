/*
 * Keeps a world's collection book in step with what its producers make. Three event handlers lead
 * to UnlockItemOf, which finds the producer's item and unlocks its entry through UnlockChild. An
 * unlocked entry counts for HasRedDot until GetReward has paid its gems. The registry must exist
 * before entries are looked up or added, both in a new book and in a loaded one.
 */
#include "features/collection/illustrated.h"

#include <algorithm>
#include <tuple>

#include "config/config.h"
#include "core/serialization/restored.h"
#include "features/feature_parts.h"
#include "model/player/player_info.h"
#include "model/rules/config_id.h"
#include "model/rules/unlock.h"
#include "model/world/producer_component.h"
#include "model/world/production_list.h"
#include "model/world/publish.h"
#include "model/world/world_component.h"

namespace game {
namespace {

// Adds to a loaded book the items that are new since it was saved, too.
void AddMissingEntries(IllustratedComponent& book) {
    ConfigIdChildDictComponent& registry = IllustratedComponentSystem::GetChildDict(book);
    for (const DocItem& item : Config().TbItem.DataList()) {
        // Skipping known items makes this work for both cases: a new book gets an entry for each
        // item, and a loaded one keeps its entries and their rewards.
        if (IllustratedComponentSystem::GetChild(book, item.Id)) continue;
        ConfigIdChildDictComponentSystem::AddToDict<Illustrated>(registry, book, item.Id);
    }
}

// A producer without a production list makes no item and is passed over. Calling this again for
// the same item is harmless, since an unlocked entry stays as it is.
void UnlockItemOf(const Producer& producer, const World& world) {
    if (const auto* production = producer.GetComponent<ProductionListComponent>()) {
        IllustratedComponentSystem::UnlockChild(world.Require<IllustratedComponent>(), production->itemId);
    }
}

}  // namespace

void Illustrated::Awake(int itemId) {
    AddComponent<ConfigIdComponent>(itemId);
    AddComponent<WrapUnlockComponent>();
}

void Illustrated::Verify() const {
    Restored::RequireComponents<WrapUnlockComponent>(*this);
    std::ignore = Config().TbItem.Get(Restored::ConfigId(*this));
}

const DocItem& Illustrated::DocData() const { return Config().TbItem.Get(ConfigIdOf(*this)); }

namespace IllustratedSystem {

bool IsUnlock(const Illustrated& self) { return game::IsUnlock(self); }

bool IsGetReward(const Illustrated& self) { return self.HasGetReward; }

// Unlocking costs nothing, and the event goes out only when the entry changes from locked to
// unlocked.
bool Unlock(Illustrated& self, IllustratedComponent& component) {
    if (!UnlockContext::Unlock(self.Require<WrapUnlockComponent>(), component, kFree)) return false;
    PublishAbout<IllustratedUnlockEvent>(self);
    return true;
}

// The flag is set before the gems are added, so a handler that calls back into this method during
// the payment or the event cannot be paid twice.
void GetReward(Illustrated& self) {
    if (self.HasGetReward) return;
    self.HasGetReward = true;
    PlayerOf(self).AddGem(Config().TbWorldConfig.IllustratedGemReward);
    PublishAbout<IllustratedGetRewardEvent>(self);
}

}  // namespace IllustratedSystem

void IllustratedComponent::Awake() {
    // The registry comes first because AddMissingEntries reads it.
    AddUnlockableRegistry(*this, /*firstConfigId=*/1);
    WrapFeatureComponentFactory::NewComponent(*this, kFeatureId);
    AddMissingEntries(*this);
}

void IllustratedComponent::Deserialize() {
    // The lookup has to be rebuilt before the search for new items; otherwise saved entries would
    // not be found and would be added a second time.
    RestoreUnlockChildDict(*this);
    AddMissingEntries(*this);
}

void IllustratedComponent::Verify() const {
    Restored::RequireComponents<WrapFeatureComponent>(*this);
    Restored::RequireRegistry(*this);
}

namespace IllustratedComponentSystem {

Ref<Illustrated> GetChild(const IllustratedComponent& self, int itemId) {
    return ConfigIdChildDictComponentSystem::Get<Illustrated>(GetChildDict(self), itemId);
}

bool UnlockChild(IllustratedComponent& self, int itemId) {
    const Ref<Illustrated> entry = GetChild(self, itemId);
    return entry && IllustratedSystem::Unlock(*entry, self);
}

bool IsActivate(const IllustratedComponent& self) { return self.Require<WrapFeatureComponent>().active; }

void Activate(IllustratedComponent& self, int producerId, int level) {
    ActivateAndPublish(self.Require<WrapFeatureComponent>(), producerId, level, IllustratedFeatureActivateEvent{self});
}

// Looks only at unlocked entries. With three unlocked and two of them paid, the third makes this
// true; a book with none unlocked gives false.
bool HasRedDot(const IllustratedComponent& self) {
    return std::ranges::any_of(UnlockedMembersOf<Illustrated>(self),
                               [](const Illustrated* entry) { return !entry->HasGetReward; });
}

bool IsIllustratedHasGetRewardById(const IllustratedComponent& self, int itemId) {
    const Ref<Illustrated> entry = GetChild(self, itemId);
    return entry && entry->HasGetReward;
}

}  // namespace IllustratedComponentSystem

// Sweeps the whole world, which catches items that its producers were already making before the
// event.
void CheckIllustratedEventUnlockChild(EntityScene& /*scene*/, const CheckIllustratedEvent& event) {
    for (const Producer* producer : UnlockedProducersOf(*event.data)) UnlockItemOf(*producer, *event.data);
}

void ProducerSetItemEventUnlockIllustrated(EntityScene& /*scene*/, const ProducerSetItemEvent& event) {
    UnlockItemOf(*event.data, ProducerSystem::GetWorld(*event.data));
}

// Takes the book from the scene's current world, not from the producer's own as the handler above
// does, so the scene must have a current world.
void ProducerReplaceItemEventUnlockIllustrated(EntityScene& scene, const ProducerReplaceItemEvent& event) {
    UnlockItemOf(*event.data, *CurrentWorldOf(scene));
}

}  // namespace game

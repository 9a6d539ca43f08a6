// A world's collection book: an entry for every item, unlocked when a producer first makes it and worth a few gems.
#pragma once

#include "config/rows/production.h"
#include "core/serialization/archive.h"
#include "model/rules/config_id.h"

namespace game {

struct CheckIllustratedEvent;
struct ProducerReplaceItemEvent;
struct ProducerSetItemEvent;

// A component of a World. Entries unlock whether or not its switch is on.
struct IllustratedComponent final : Entity, ISerializeToEntity {
    static constexpr int kFeatureId = 19;

    void Awake();
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, childrenDB, Id); }
    void Verify() const;
};

struct Illustrated final : Entity, ISerializeToEntity {
    void Awake(int itemId);
    void Members(Archive& archive) { archive(componentsDB, HasGetReward, childrenDB, Id); }
    void Verify() const;
    [[nodiscard]] const DocItem& DocData() const;

    bool HasGetReward = false;
};

struct IllustratedUnlockEvent {
    Ref<Illustrated> data;
};
struct IllustratedGetRewardEvent {
    Ref<Illustrated> data;
};
struct IllustratedFeatureActivateEvent {
    Ref<IllustratedComponent> data;
};

namespace IllustratedSystem {

[[nodiscard]] bool IsUnlock(const Illustrated& self);
[[nodiscard]] bool IsGetReward(const Illustrated& self);
// False when it is unlocked already.
bool Unlock(Illustrated& self, IllustratedComponent& component);
// Pays the entry's gems, once.
void GetReward(Illustrated& self);

}  // namespace IllustratedSystem

namespace IllustratedComponentSystem {

[[nodiscard]] Ref<Illustrated> GetChild(const IllustratedComponent& self, int itemId);
using game::GetChildDict;
using game::GetUnlockChildDict;
// False for an item without an entry, too.
bool UnlockChild(IllustratedComponent& self, int itemId);

[[nodiscard]] bool IsActivate(const IllustratedComponent& self);
void Activate(IllustratedComponent& self, int producerId, int level);

// Some unlocked entry has gems waiting.
[[nodiscard]] bool HasRedDot(const IllustratedComponent& self);
[[nodiscard]] bool IsIllustratedHasGetRewardById(const IllustratedComponent& self, int itemId);

}  // namespace IllustratedComponentSystem

void CheckIllustratedEventUnlockChild(EntityScene& scene, const CheckIllustratedEvent& event);
void ProducerSetItemEventUnlockIllustrated(EntityScene& scene, const ProducerSetItemEvent& event);
void ProducerReplaceItemEventUnlockIllustrated(EntityScene& scene, const ProducerReplaceItemEvent& event);

}  // namespace game

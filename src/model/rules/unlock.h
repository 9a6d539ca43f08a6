// The three steps before a line or a producer works: it is bought, built, and confirmed by the player.
//
// No step is ever undone, and none publishes an event: the owners publish their own.
#pragma once

#include "model/player/currency_info.h"
#include "model/rules/rest_timer.h"

namespace game {

struct DocAvailable;

// Bought, or opened.
struct WrapUnlockComponent final : Entity, ISerializeToEntity {
    void Members(Archive& archive) { archive(componentsDB, isUnlock, childrenDB, Id); }

    bool isUnlock = false;
};

// `container` is the holder of the owner's registry.
namespace WrapUnlockComponentSystem {

[[nodiscard]] inline bool CanUnlock(const WrapUnlockComponent& self) { return !self.isUnlock; }
bool Unlock(WrapUnlockComponent& self, Entity& container);

}  // namespace WrapUnlockComponentSystem

namespace UnlockContext {

[[nodiscard]] bool CanUnlock(const WrapUnlockComponent& unlock, const CurrencyInfo& price);
// Pays last, so the payment's handlers see the owner unlocked.
bool Unlock(WrapUnlockComponent& unlock, Entity& container, const CurrencyInfo& price);

}  // namespace UnlockContext

// Built: the wait after the purchase, which stands still while the game is closed.
struct AvailableComponent final : Entity, ISerializeToEntity {
    void Awake(int availableId);
    void Deserialize();
    void Destroy();
    void Members(Archive& archive) { archive(componentsDB, configId, childrenDB, Id, isAvailable, actionTimer); }
    void Verify() const;
    [[nodiscard]] const DocAvailable& DocData() const;

    int configId = 0;
    bool isAvailable = false;
    // After a load this is the copy that was stored in place, which has no parent and no scene.
    Owned<WrapRepeatedRestTimer> actionTimer;
    CurrencyInfo currencyInfo;  // the price of skipping the rest of the wait
};

namespace AvailableComponentSystem {

[[nodiscard]] inline bool IsAvailable(const AvailableComponent& self) { return self.isAvailable; }
[[nodiscard]] inline bool CanAvailable(const AvailableComponent& self) { return !self.isAvailable; }
[[nodiscard]] inline bool HasTimer(const AvailableComponent& self) { return self.actionTimer->hasTimer; }
[[nodiscard]] float GetProgress(const AvailableComponent& self);

void InitCurrency(AvailableComponent& self);
void RefreshCurrencyCostByTime(AvailableComponent& self);

// The ticks go to the owner. A wait of no length is over at once, and never ticks.
void StartAction(AvailableComponent& self, int timerInvokeType);
void ContinueAction(AvailableComponent& self, int timerInvokeType);
// One tick. True when it ended the wait.
bool Run(AvailableComponent& self);
// Stops the countdown without ending the wait.
void StopAction(AvailableComponent& self);
// Both end the wait, for nothing.
void Available(AvailableComponent& self);
inline void FinishAction(AvailableComponent& self) { Available(self); }

}  // namespace AvailableComponentSystem

namespace AvailableContext {

[[nodiscard]] bool CanAvailableByCurrency(const AvailableComponent& available);
bool AvailableByCurrency(AvailableComponent& available);

}  // namespace AvailableContext

// Confirmed.
struct ManualAvailableComponent final : Entity, ISerializeToEntity {
    void Members(Archive& archive) { archive(componentsDB, isManualAvailable, childrenDB, Id); }

    bool isManualAvailable = false;
};

namespace ManualAvailableComponentSystem {

[[nodiscard]] inline bool IsManualAvailable(const ManualAvailableComponent& self) { return self.isManualAvailable; }
// False when it was confirmed before.
inline bool ManualAvailable(ManualAvailableComponent& self) { return !std::exchange(self.isManualAvailable, true); }

}  // namespace ManualAvailableComponentSystem

// Each needs the step that it is named for, and whichever earlier steps the entity has.
namespace FeatureGroup {

[[nodiscard]] bool IsAvailable(const Entity& entity);
[[nodiscard]] bool IsManualAvailable(const Entity& entity);

}  // namespace FeatureGroup

// Gives a line or a producer its three steps.
void AddBuildSteps(Entity& owner, int availableId);
// For the owner's timer handler: prices the skip, then ticks. True when that ended the wait.
bool TickBuild(Entity& owner);

// Throws for an entity that cannot be locked.
[[nodiscard]] inline bool IsUnlock(const Entity& owner) { return owner.Require<WrapUnlockComponent>().isUnlock; }

}  // namespace game

// A producer: one truck of a line. It is bought, built, given its item and confirmed; then it works, levels and resets.
#pragma once

#include "model/rules/config_id.h"
#include "model/rules/unlock.h"

namespace game {

struct DocProducer;
struct DocProducerWorkStation;
struct Item;
struct ProduceChooseItemInfo;
struct ProducerComponent;
struct ProductionLine;
struct World;

// The first two producers of the game have prices of their own.
inline constexpr int kFirstProducerId = 1;
inline constexpr int kSecondProducerId = 2;

struct Producer final : Entity, ISerializeToEntity {
    void Awake(int configId);
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, hasChooseItem, childrenDB, Id); }
    void Verify() const;
    [[nodiscard]] const DocProducer& DocData() const;
    [[nodiscard]] const DocProducerWorkStation& DocWorkStation() const;

    bool hasChooseItem = false;
    Ref<Item> productionItem;  // that of the cycle under way; the view clears it
};

struct ProducerUnlockEvent {
    Ref<Producer> data;
};

struct ProducerAvailableEvent {
    Ref<Producer> data;
};

// Also published in the middle of a load, before there is a current world or any view.
struct ProducerManuelAvailableEvent {
    Ref<Producer> data;
};

struct ProducerLevelUpEvent {
    Ref<Producer> data;
};

struct ProducerStarEvent {
    Ref<Producer> data;
};

struct ProducerResetEvent {
    Ref<Producer> data;
};

struct ProducerSetItemEvent {
    Ref<Producer> data;
};

struct ProducerReplaceItemEvent {
    Ref<Producer> data;
};

namespace ProducerSystem {

[[nodiscard]] ProductionLine& GetProductionLine(const Producer& self);
[[nodiscard]] World& GetWorld(const Producer& self);

using game::IsUnlock;
[[nodiscard]] CurrencyInfo GetUnlockCost(const Producer& self);
[[nodiscard]] bool CanUnlock(const Producer& self);
// Tests only the price and the lock; UnlockChild tests the order too.
bool Unlock(Producer& self, ProducerComponent& producers);

// Does nothing when there is a list already. An id below 0 is the first item of the producer's row.
void AddProductionList(Producer& self, int itemId);
// Puts the player's choice on the list.
void AddProductionList(Producer& self, const ProduceChooseItemInfo& choice);

void StartAvailable(Producer& self);
void ContinueAvailable(Producer& self);
void FinishAvailable(Producer& self);
bool ManualAvailable(Producer& self);
// Confirms a producer that lacks nothing else.
void CheckManualAvailable(Producer& self);
void CheckSetItem(Producer& self);

[[nodiscard]] int GetStar(const Producer& self);
[[nodiscard]] CurrencyInfo GetLevelUpCost(const Producer& self);
[[nodiscard]] inline CurrencyInfo GetAdLevelUpCost(const Producer&) { return kFree; }
[[nodiscard]] bool CanLevelUp(const Producer& self);
bool LevelUp(Producer& self);
void AdUpgradeLevel(Producer& self);

[[nodiscard]] CurrencyInfo GetResetCost(const Producer& self);
[[nodiscard]] bool IsRequiredReset(const Producer& self);
[[nodiscard]] bool CanReset(const Producer& self);
// The stars are left to the view, which clears them on the event.
bool Reset(Producer& self);
// Without price or test.
void DoReset(Producer& self);
// No reset and no level is left to gain.
[[nodiscard]] bool IsMax(const Producer& self);

// Starts a cycle: its item is a new child, which the views dispose of.
Item& GenProductionItem(Producer& self);

}  // namespace ProducerSystem

void ProducerAvailableTimer(Producer& producer);

}  // namespace game

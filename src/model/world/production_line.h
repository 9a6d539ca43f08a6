// A world's production lines. Each is bought, built and confirmed, strictly after the one before it is full.
#pragma once

#include "model/rules/config_id.h"
#include "model/rules/unlock.h"

namespace game {

struct DocProductionLine;
struct World;

struct ProductionLine final : Entity, ISerializeToEntity {
    void Awake(int configId);
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, childrenDB, Id); }
    void Verify() const;
    [[nodiscard]] const DocProductionLine& DocData() const;
};

struct ProductionLineComponent final : Entity, ISerializeToEntity {
    void Awake(int firstLineId);
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, childrenDB, Id); }
    void Verify() const;
};

struct ProductionLineUnlockEvent {
    Ref<ProductionLine> data;
};

struct ProductionLineAvailableFinishEvent {
    Ref<ProductionLine> data;
};

struct ProductionLineManuelAvailableEvent {
    Ref<ProductionLine> data;
};

namespace ProductionLineSystem {

[[nodiscard]] World& GetWorld(const ProductionLine& self);

using game::IsUnlock;
[[nodiscard]] bool IsAvailable(const ProductionLine& self);
[[nodiscard]] bool IsManualAvailable(const ProductionLine& self);
[[nodiscard]] bool IsAllChildUnlock(const ProductionLine& self);
[[nodiscard]] bool IsPreUnlock(const ProductionLine& self);

[[nodiscard]] CurrencyInfo GetUnlockCost(const ProductionLine& self);
[[nodiscard]] bool CanUnlock(const ProductionLine& self);
// Tests only the price and the lock; UnlockChild tests the order too.
bool Unlock(ProductionLine& self, ProductionLineComponent& lines);

void StartAvailable(ProductionLine& self);
void ContinueAvailable(ProductionLine& self);
void FinishAvailable(ProductionLine& self);
void OnAdAvailable(ProductionLine& self);
// Publishes the end of the build even when the player cannot pay.
void OnGemAvailable(ProductionLine& self);
bool ManualAvailable(ProductionLine& self);

}  // namespace ProductionLineSystem

void ProductionLineAvailableTimer(ProductionLine& line);

namespace ProductionLineComponentSystem {

using game::GetChildDict;
using game::GetUnlockChildDict;
[[nodiscard]] Ref<ProductionLine> GetChild(const ProductionLineComponent& self, int configId);
[[nodiscard]] Ref<ProductionLine> GetFirstChild(const ProductionLineComponent& self);
[[nodiscard]] Ref<ProductionLine> GetLastUnlockChild(const ProductionLineComponent& self);
[[nodiscard]] Ref<ProductionLine> GetNextUnlockChild(const ProductionLineComponent& self);
[[nodiscard]] Ref<ProductionLine> GetLastManualAvailableChild(const ProductionLineComponent& self);
// One of the unlocked lines; empty while there is none.
[[nodiscard]] Ref<ProductionLine> GetRandomChild(const ProductionLineComponent& self);

// Every line, and every producer of each.
[[nodiscard]] bool AllUnlock(const ProductionLineComponent& self);
// Counts the confirmed producers only.
[[nodiscard]] int GetUnlockProducerCount(const ProductionLineComponent& self);

[[nodiscard]] bool CanNextChildShowUnlockInfo(const ProductionLineComponent& self, int configId);
[[nodiscard]] bool CanUnlockChild(const ProductionLineComponent& self, int configId);
bool UnlockChild(ProductionLineComponent& self, int configId);
// The start of a new game: the first line, confirmed at once, and its first producer.
void UnlockFirstChild(ProductionLineComponent& self);

}  // namespace ProductionLineComponentSystem

namespace ProductionLineHelper {

// Empty when the world or the line is not there.
[[nodiscard]] Ref<ProductionLine> Get(const EntityScene& scene, int worldId, int productionLineId);

}  // namespace ProductionLineHelper
}  // namespace game

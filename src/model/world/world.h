// One world: its lines, its own features, and the sale money that waits to be collected in it.
#pragma once

#include "core/serialization/archive.h"
#include "core/tasks/ko_task.h"
#include "model/player/currency_info.h"
#include "model/rules/unlock.h"

namespace game {

struct DocWorld;

struct World final : Entity, ISerializeToEntity {
    void Awake(int configId);
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, childrenDB, Id); }
    void Verify() const;
    [[nodiscard]] const DocWorld& DocData() const;

    bool isShow = false;
    double saleMoney = 0;
    int saleTimes = 0;  // sales since the last collection
};

struct WorldUnlockEvent {
    Ref<World> data;
};

struct ShowWorldEvent {
    Ref<World> data;
};

struct WorldSaleMoneyRefreshEvent {
    Ref<World> data;
};

struct WorldProgressEvent {
    Ref<World> data;
};

struct WorldProgressRewardEvent {
    Ref<World> data;
};

struct WorldProgressFeatureActiveEvent {
    Ref<World> data;
};

struct WorldResetEvent {
    Ref<World> data;
};

// Published in the middle of a load: the world's own parts are back, but the list of worlds is still empty.
struct CheckIllustratedEvent {
    Ref<World> data;
};

namespace WorldSystem {

// The parts that a reset starts afresh.
void AddComponents(World& self);
void RemoveComponents(World& self);

using game::IsUnlock;
// Free. `worlds` is the WorldComponent.
bool Unlock(World& self, Entity& worlds);

// A hidden world counts its seconds, and is paid for them when it is shown again.
void Show(World& self);
void Hide(World& self);
void StarAccumulateRevenue(World& self);
void StopAccumulateRevenue(World& self);

void AddMoney(World& self, double amount);
// Moves the sale money into the wallet, and answers how much it was.
double ClearMoney(World& self);
// The sale money lives in memory only, so a quit collects what waits as the sale button would have while the world
// was shown, its achievements and statistics included, and without showing anything.
void CollectAtQuit(World& self);

// The factor on every income and price in the world.
[[nodiscard]] double GetMulValue(const World& self);

[[nodiscard]] bool IsProgressMax(const World& self);
void AddProgress(World& self);
bool ProgressFeatureActivate(World& self, int producerId, int level);

void CheckIllustratedUnlock(World& self);

// A reset needs the player to have its price, but neither takes the price nor counts itself.
[[nodiscard]] CurrencyInfo GetResetCost(const World& self);
[[nodiscard]] bool CanReset(const World& self);
KoTask<bool> Reset(World& self);

}  // namespace WorldSystem
}  // namespace game

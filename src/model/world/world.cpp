/*
 * Keeps one world's sale money, progress, unlocking and resets, mostly on parts that hang below
 * the World entity, and announces changes through events. Awake builds those parts from the
 * world's config row, while Deserialize only gives a loaded world a new second counter. Sale money
 * comes in through AddMoney, the income for hidden time included, and leaves through ClearMoney
 * into the wallet. Reset drops the parts made by AddComponents and builds them again; the unlock
 * and reset parts lie outside that set and stay.
 */
#include "model/world/world.h"

#include <cmath>

#include "config/config.h"
#include "core/serialization/restored.h"
#include "features/achievements/achievement.h"
#include "features/boosts/side_bar_selective_feature.h"
#include "features/collection/illustrated.h"
#include "features/feature_parts.h"
#include "features/research/research.h"
#include "model/economy/numerical_calculation.h"
#include "model/player/game_stats.h"
#include "model/player/player_info.h"
#include "model/rules/counters.h"
#include "model/rules/feature_switch.h"
#include "model/rules/level.h"
#include "model/rules/timers.h"
#include "model/world/production_line.h"
#include "model/world/publish.h"
#include "model/world/world_component.h"
#include "model/world/world_progress.h"

namespace game {

// The config id goes first, because AddComponents reads the world's row through it. The unlock and
// reset parts are made here and not in AddComponents, so that Reset leaves them in place.
void World::Awake(int configId) {
    AddChainedConfigId(*this, Config().TbWorld.Get(configId));
    AddComponent<WrapUnlockComponent>();
    WrapResetComponentFactory::NewComponent(*this);
    WorldSystem::AddComponents(*this);
}

void World::Deserialize() {
    AddComponent<AccumulateSecondComponent>();
    WorldSystem::CheckIllustratedUnlock(*this);
}

void World::Verify() const {
    // AccumulateSecondComponent is not asked for, because Deserialize makes a new one instead of
    // taking it from the save.
    Restored::RequireComponents<WrapUnlockComponent, WrapResetComponent, ProductionLineComponent>(*this);
    Restored::RequireComponents<ResearchComponent, AchievementComponent, SideBarSelectiveFeatureComponent,
                                IllustratedComponent>(*this);
    Restored::RequireComponents<WrapFeatureComponent, WorldProgressComponent>(
        Restored::Component<WrapProgressComponent>(*this));
    // The row itself is dropped. The lookup is here so that an id without a row shows up now and
    // not at the first use of DocData.
    std::ignore = Config().TbWorld.Get(Restored::ConfigId(*this));
}

const DocWorld& World::DocData() const { return Config().TbWorld.Get(ConfigIdOf(*this)); }

namespace WorldSystem {
namespace {

// The feature and the rewards hang below the progress part, and RemoveComponents counts on that:
// it removes the progress part alone. WorldProgressComponent climbs through that part to the World
// to read its reward ids.
void AddProgressComponents(World& self) {
    auto& progress = self.AddComponent<WrapProgressComponent>();
    WrapProgressComponentSystem::SetEndProgress(progress, self.DocData().NextProgress);
    WrapFeatureComponentFactory::NewComponent(progress, Config().TbWorldConfig.WorldProgressFeatureId);
    progress.AddComponent<WorldProgressComponent>();
}

}  // namespace

void AddComponents(World& self) {
    const DocWorld& row = self.DocData();
    self.AddComponent<AccumulateSecondComponent>();
    self.AddComponent<ProductionLineComponent>(row.ProductionLineId);
    self.AddComponent<ResearchComponent>(row.ResearchId);
    self.AddComponent<AchievementComponent>(row.AchievementId);
    AddProgressComponents(self);
    self.AddComponent<SideBarSelectiveFeatureComponent>();
    self.AddComponent<IllustratedComponent>();
}

// Has to name each part that AddComponents puts directly on the world, otherwise a reset would
// meet the old one when it adds the new.
void RemoveComponents(World& self) {
    self.RemoveComponent<AccumulateSecondComponent>();
    self.RemoveComponent<ProductionLineComponent>();
    self.RemoveComponent<ResearchComponent>();
    self.RemoveComponent<AchievementComponent>();
    self.RemoveComponent<WrapProgressComponent>();
    self.RemoveComponent<SideBarSelectiveFeatureComponent>();
    self.RemoveComponent<IllustratedComponent>();
}

bool Unlock(World& self, Entity& worlds) {
    if (!WrapUnlockComponentSystem::Unlock(self.Require<WrapUnlockComponent>(), worlds)) return false;
    PublishAbout<WorldUnlockEvent>(self);
    return true;
}

// The money for the hidden time is added before the event goes out, so listeners already see the
// new saleMoney.
void Show(World& self) {
    self.isShow = true;
    StopAccumulateRevenue(self);
    PublishAbout<ShowWorldEvent>(self);
}

void Hide(World& self) {
    self.isShow = false;
    StarAccumulateRevenue(self);
}

void StarAccumulateRevenue(World& self) {
    AccumulateSecondComponentSystem::Start(self.Require<AccumulateSecondComponent>());
}

void StopAccumulateRevenue(World& self) {
    auto& hidden = self.Require<AccumulateSecondComponent>();
    AccumulateSecondComponentSystem::Stop(hidden);
    // With no seconds counted there is nothing to pay, and AddMoney would still count a sale.
    if (hidden.seconds <= 0) return;
    // The whole hidden time is paid as one sale, at the income of this moment: 5 a second over 60
    // seconds adds 300 to saleMoney and 1 to saleTimes.
    AddMoney(self, NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecondPerWorld(self) * hidden.seconds);
    AccumulateSecondComponentSystem::Reset(hidden);
}

void AddMoney(World& self, double amount) {
    self.saleMoney += amount;
    ++self.saleTimes;
    // The statistic is given the total that now waits in the world, not the amount just added.
    GameStatsComponentSystem::CheckSaleMoney(GameStatsOf(self), self.saleMoney);
    PublishAbout<WorldSaleMoneyRefreshEvent>(self);
}

double ClearMoney(World& self) {
    // Emptied before the wallet is paid, so whatever reacts to the payment finds nothing left to
    // collect a second time.
    const double collected = std::exchange(self.saleMoney, 0);
    self.saleTimes = 0;
    PlayerOf(self).AddMoney(collected);
    PublishAbout<WorldSaleMoneyRefreshEvent>(self);
    return collected;
}

void CollectAtQuit(World& self) {
    // Written as a negation so that NaN is turned away along with zero and negative sums.
    if (!(self.saleMoney > 0)) return;
    const double amount = ClearMoney(self);
    GameStatsComponentSystem::RecordSaleCollection(GameStatsOf(self));
    AchievementComponentSystem::AddAchievement(self.Require<AchievementComponent>(), amount);
}

double GetMulValue(const World& self) {
    const DocWorldConfig& terms = Config().TbWorldConfig;
    // The first world without resets has 0 steps and so the factor 1. With WorldIdMul 2,
    // WorldResetMul 1 and WorldBaseMul 0.5, world 3 after one reset has 2 * 2 + 1 = 5 steps, a
    // factor of 10^2.5, about 316.
    const int steps = terms.WorldIdMul * (ConfigIdOf(self) - 1) + terms.WorldResetMul * ResetCountOf(self);
    return std::pow(10.0, terms.WorldBaseMul * steps);
}

bool IsProgressMax(const World& self) {
    return WrapProgressComponentSystem::IsMax(self.Require<WrapProgressComponent>());
}

void AddProgress(World& self) {
    auto& progress = self.Require<WrapProgressComponent>();
    if (WrapProgressComponentSystem::AddProgress(progress)) {
        GameStatsComponentSystem::CheckWorldProgress(GameStatsOf(self), progress.progress);
        PublishAbout<WorldProgressEvent>(self);
    }
    if (WorldProgressRewardComponentSystem::CheckReward(progress.Require<WorldProgressComponent>())) {
        PublishAbout<WorldProgressRewardEvent>(self);
    }
}

bool ProgressFeatureActivate(World& self, int producerId, int level) {
    auto& feature = self.Require<WrapProgressComponent>().Require<WrapFeatureComponent>();
    return ActivateAndPublish(feature, producerId, level, WorldProgressFeatureActiveEvent{self});
}

void CheckIllustratedUnlock(World& self) { PublishAbout<CheckIllustratedEvent>(self); }

CurrencyInfo GetResetCost(const World& self) {
    const DocWorldConfig& terms = Config().TbWorldConfig;
    // The reset being priced is counted too, hence the + 1: with WorldResetIdMul 3,
    // WorldResetTimesMul 2 and WorldResetBaseMul 1, the first reset of world 1 has 0 + 2 steps and
    // costs 100.
    const int steps =
        terms.WorldResetIdMul * (ConfigIdOf(self) - 1) + terms.WorldResetTimesMul * (ResetCountOf(self) + 1);
    return CurrencyInfo::Money(std::pow(10.0, terms.WorldResetBaseMul * steps));
}

bool CanReset(const World& self) {
    return ResetContext::CanReset(self.Require<WrapResetComponent>(), GetResetCost(self)) &&
           ProductionLineComponentSystem::AllUnlock(self.Require<ProductionLineComponent>());
}

// The new parts are in place before the event, so its listeners work on the fresh world.
// saleMoney, saleTimes and isShow are not touched here. The answer is false only when CanReset
// refuses, and then nothing has changed.
KoTask<bool> Reset(World& self) {
    if (!CanReset(self)) co_return false;
    RemoveComponents(self);
    AddComponents(self);
    co_await EntityEventSystem::PublishAsync(self.DomainScene(), WorldResetEvent{self});
    // The world may have been disposed of while the listeners were awaited, and then its parent
    // can no longer be asked for. The world unlocked here is the first in the registry, which need
    // not be this one.
    if (!self.IsDisposed()) WorldComponentSystem::UnlockFirstChild(self.RequireParent<WorldComponent>());
    co_return true;
}

}  // namespace WorldSystem
}  // namespace game

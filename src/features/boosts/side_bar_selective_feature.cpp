/*
 * Raises and lowers the offers of a world's two selective boosts and tells the economy what a
 * boost is worth on a given producer. Activate starts a delay, FinishReappear puts the offer up,
 * ChooseItems draws its producers, and a claim starts or lengthens the countdown in actionTimer.
 * SideBarSelectiveFeatureStartTimer runs that countdown and hands over to FinishAction, which may
 * begin the next delay. GetValue depends on two things together: a running actionTimer and the
 * drawn addresses in selectedProducerInfos. ChooseItems must therefore have run before a claim can
 * affect a producer.
 */
#include "features/boosts/side_bar_selective_feature.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "config/config.h"
#include "core/serialization/restored.h"
#include "features/feature_parts.h"
#include "model/rules/config_id.h"
#include "model/world/producer_component.h"
#include "model/world/production_line.h"
#include "model/world/publish.h"
#include "model/world/world.h"

namespace game {
namespace {

// Claims and ResumeEffect must pass the same timer type, so that a loaded effect ticks into the
// same handler as a fresh one.
constexpr int kEffectTimer = TimerInvokeType::SideBarSelectiveFeatureStart;
constexpr std::size_t kChosenProducers = 3;

// Ends functions that return a value; [[noreturn]] tells the compiler that no return statement is
// needed after the call.
[[noreturn]] void ThrowUnknownType() { throw std::out_of_range("unknown type of selective boost"); }

const std::string& RewardEventOf(ESideBarSelectiveFeatureType type) {
    const DocAdEventConfig& names = Config().TbAdEventConfig;
    switch (type) {
        case ESideBarSelectiveFeatureType::DoubleIncome:
            return names.SideBarSelectiveDoubleIncomeAdReward;
        case ESideBarSelectiveFeatureType::ReduceTimes:
            return names.SideBarSelectiveReduceTimeAdReward;
    }
    ThrowUnknownType();
}

// Stores config ids instead of a pointer, so the choice can be saved with the boost and resolved
// again after a load.
Owned<EntityInfo> AddressOf(const Producer& producer) {
    Owned<EntityInfo> info = Entity::CreateRestored<EntityInfo>();
    info->worldConfigId = ConfigIdOf(ProducerSystem::GetWorld(producer));
    info->ParentConfigId = ConfigIdOf(ProducerSystem::GetProductionLine(producer));
    info->selfConfigId = ConfigIdOf(producer);
    return info;
}

bool IsAddressOf(const EntityInfo& info, const Producer& producer) {
    return info.selfConfigId == ConfigIdOf(producer) &&
           info.ParentConfigId == ConfigIdOf(ProducerSystem::GetProductionLine(producer)) &&
           info.worldConfigId == ConfigIdOf(ProducerSystem::GetWorld(producer));
}

}  // namespace

void SideBarSelectiveFeature::Awake(int type) {
    AddComponent<ConfigIdComponent>(type);
    TimedBoostSystem::AddParts(*this, DocData().FeatureId);
}

void SideBarSelectiveFeature::Deserialize() { TimedBoostSystem::RestoreParts(*this); }

// The row itself is not needed; the lookup is made to check that the saved id has one.
void SideBarSelectiveFeature::Verify() const {
    TimedBoostSystem::VerifyParts(*this);
    std::ignore = Config().TbSideBarSelectiveFeature.Get(Restored::ConfigId(*this));
}

const DocSideBarSelectiveFeature& SideBarSelectiveFeature::DocData() const {
    return Config().TbSideBarSelectiveFeature.Get(ConfigIdOf(*this));
}

namespace SideBarSelectiveFeatureSystem {

// A call that does not turn the switch on ends here, so it neither starts a delay nor publishes.
// Otherwise handlers get the start of the delay before the activation.
void Activate(SideBarSelectiveFeature& self, int producerId, int level) {
    if (!WrapFeatureComponentSystem::Activate(*self.featureComponent, producerId, level)) return;
    StartReappear(self);
    PublishAbout<SideBarSelectiveFeatureFeatureActivateEvent>(self);
}

// The fallback is the neutral number for each use: a price times 1 and an action count minus 0
// both stay as they were. With a RewardValue of 2, a drawn producer gets 2 while the effect runs,
// and any other producer of a DoubleIncome boost gets 1.
float GetValue(const SideBarSelectiveFeature& self, const Producer& producer) {
    const DocSideBarSelectiveFeature& row = self.DocData();
    if (IsTakeEffect(self, producer)) return row.RewardValue;
    switch (row.Type) {
        case ESideBarSelectiveFeatureType::DoubleIncome:
            return 1;
        case ESideBarSelectiveFeatureType::ReduceTimes:
            return 0;
    }
    ThrowUnknownType();
}

// Both halves are needed, because the addresses are there before the claim and remain after the
// effect ends.
bool IsTakeEffect(const SideBarSelectiveFeature& self, const Producer& producer) {
    return self.actionTimer->hasTimer && IsContainInChooseItem(&self, producer);
}

// Takes a pointer so that a null boost can be asked about too; the answer is then false.
bool IsContainInChooseItem(const SideBarSelectiveFeature* self, const Producer& producer) {
    return self && std::ranges::any_of(self->selectedProducerInfos,
                                       [&](const Owned<EntityInfo>& info) { return IsAddressOf(*info, producer); });
}

Ref<Producer> GetProducerFromInfo(const SideBarSelectiveFeature& self, const EntityInfo& info) {
    return ProducerHelper::Get(self.DomainScene(), info.worldConfigId, info.ParentConfigId, info.selfConfigId);
}

// hasChoseItems makes repeated calls for one offer keep the first draw. It is set even when the
// world has no unlocked producer, so an empty choice also stands until FinishAction or
// CheckStartSpawnTimer clears the flag.
void ChooseItems(SideBarSelectiveFeature& self) {
    if (self.hasChoseItems) return;
    self.hasChoseItems = true;
    self.selectedProducerInfos.clear();

    // The boost's parent is the component that holds it, and that component's parent is the world.
    std::vector<Producer*> candidates = UnlockedProducersOf(self.RequireParent().RequireParent<World>());
    // TakeAtRandom removes what it draws, so no candidate is taken twice. Five candidates give
    // three addresses; two give two, and the loop stops on the empty list.
    while (!candidates.empty() && self.selectedProducerInfos.size() < kChosenProducers) {
        self.selectedProducerInfos.push_back(AddressOf(*TakeAtRandom(candidates)));
    }
}

// Lengthening a running effect publishes nothing, so handlers of the start event run once per
// effect and not once per claim.
void ClaimAdReward(SideBarSelectiveFeature& self) {
    if (StartOrExtendEffect(*self.actionTimer, kEffectTimer, GetActionDuration(self))) {
        PublishAbout<SideBarSelectiveFeatureActionStartEvent>(self);
    }
}

bool ClaimGemReward(SideBarSelectiveFeature& self) {
    return TimedBoostSystem::ClaimForGems(self, GetGemRewardCost(self), kEffectTimer, GetActionDuration(self));
}

// Drops the result of StartOrExtendEffect, so a caller that needs to know of a start has to look
// at actionTimer itself.
void StartAction(SideBarSelectiveFeature& self) {
    StartOrExtendEffect(*self.actionTimer, kEffectTimer, GetActionDuration(self));
}

bool CanClaimGemReward(const SideBarSelectiveFeature& self) { return CanPayGems(self, GetGemRewardCost(self)); }

int GetActionDuration(const SideBarSelectiveFeature& self) { return self.DocData().RewardDuration; }
int GetCoolDownDuration(const SideBarSelectiveFeature& self) { return self.DocData().CoolDownDuration; }
int GetGemRewardCost(const SideBarSelectiveFeature& self) { return self.DocData().GemCost; }

void StartNewOne(SideBarSelectiveFeature& self) { CheckStartSpawnTimer(self); }

// A running effect still needs its addresses, hence the early return. Otherwise the choice is
// cleared before the delay starts, so handlers of the start event already see an empty one.
void CheckStartSpawnTimer(SideBarSelectiveFeature& self) {
    if (!self.featureComponent->active || self.actionTimer->hasTimer) return;
    self.selectedProducerInfos.clear();
    self.hasChoseItems = false;
    self.isSpawn = false;
    StartReappear(self);
}

// The event goes out even if a delay was running already, in which case the time left on it does
// not change.
void StartReappear(SideBarSelectiveFeature& self) {
    TimedBoostSystem::StartDelay(self, TimerInvokeType::SideBarSelectiveFeatureReappear, GetCoolDownDuration(self));
    PublishAbout<SideBarSelectiveFeatureStartReappearEvent>(self);
}

// The timer repeats, so it is stopped first; left running, it would raise the offer again and
// block the next StartDelay.
void FinishReappear(SideBarSelectiveFeature& self) {
    WrapRepeatedTimerSystem::Stop(*self.reappearTimer);
    self.isSpawn = true;
    PublishAbout<SideBarSelectiveFeatureReappearFinishEvent>(self);
}

// A resumed effect is announced like a new one, which lets handlers set themselves up after a
// load. Without one, FinishAction runs and publishes a stop although nothing was running.
void ContinueActionTimer(SideBarSelectiveFeature& self) {
    if (!self.featureComponent->active) return;
    if (ResumeEffect(*self.actionTimer, kEffectTimer)) {
        PublishAbout<SideBarSelectiveFeatureActionStartEvent>(self);
    } else {
        FinishAction(self);
    }
}

// Clearing hasChoseItems is enough to make the next ChooseItems draw afresh. The addresses are
// deliberately left in place here. If a new delay starts, its event precedes the stop event.
void FinishAction(SideBarSelectiveFeature& self) {
    WrapRepeatedRestTimerSystem::Finish(*self.actionTimer);
    self.hasChoseItems = false;
    if (TimedBoostSystem::HasUsesLeft(self)) StartReappear(self);
    PublishAbout<SideBarSelectiveFeatureActionStopEvent>(self);
}

void DailyTimesReset(SideBarSelectiveFeature& self) {
    WrapDailyTimesSystem::ResetTimes(*self.dailyTimes);
    PublishAbout<SideBarSelectiveFeatureDailyTimesResetEvent>(self);
}

}  // namespace SideBarSelectiveFeatureSystem

void SideBarSelectiveFeatureComponent::Awake() {
    auto& registry = AddComponent<ConfigIdChildDictComponent>();
    for (const DocSideBarSelectiveFeature& row : Config().TbSideBarSelectiveFeature.DataList()) {
        SidebarSelectiveFeatureComponentSystem::SetAdRewardEvent(
            ConfigIdChildDictComponentSystem::AddToDict<SideBarSelectiveFeature>(registry, *this,
                                                                                 static_cast<int>(row.Type)));
    }
}

// The advertisement's name is not in the save, so it is derived again from each boost's row.
void SideBarSelectiveFeatureComponent::Deserialize() {
    for (SideBarSelectiveFeature* boost : Children<SideBarSelectiveFeature>()) {
        SidebarSelectiveFeatureComponentSystem::SetAdRewardEvent(*boost);
    }
}

void SideBarSelectiveFeatureComponent::Verify() const {
    Restored::RequireRegistry(*this);
    RequireSavedMember(*this, static_cast<int>(ESideBarSelectiveFeatureType::DoubleIncome));
}

namespace SidebarSelectiveFeatureComponentSystem {

Ref<SideBarSelectiveFeature> GetChild(const SideBarSelectiveFeatureComponent& self, ESideBarSelectiveFeatureType type) {
    return ConfigIdChildDictComponentSystem::Get<SideBarSelectiveFeature>(GetChildDict(self), static_cast<int>(type));
}

void SetAdRewardEvent(SideBarSelectiveFeature& boost) { boost.adRewardEvent = RewardEventOf(boost.DocData().Type); }

}  // namespace SidebarSelectiveFeatureComponentSystem

// Run returning true means that the countdown has ended on this tick; until then the effect simply
// goes on.
void SideBarSelectiveFeatureStartTimer(SideBarSelectiveFeature& boost) {
    if (WrapRepeatedRestTimerSystem::Run(*boost.actionTimer)) SideBarSelectiveFeatureSystem::FinishAction(boost);
}

}  // namespace game

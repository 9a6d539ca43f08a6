/*
 * Runs the side-bar boosts, made from the rows of their table. A claim, paid for by an
 * advertisement or with gems, starts or extends the action timer, and GetValue gives the row's
 * reward value while that timer is set. When it runs out, FinishAction starts the reappear delay
 * if uses are left, and FinishReappear announces the boost again. Midnight resets the daily uses.
 * Listeners follow these steps through the published events.
 */
#include "features/boosts/side_bar_ad.h"

#include <stdexcept>
#include <tuple>

#include "config/config.h"
#include "core/serialization/restored.h"
#include "features/feature_parts.h"
#include "model/rules/config_id.h"
#include "model/world/publish.h"

namespace game {
namespace {

constexpr int kEffectTimer = TimerInvokeType::SideBarAdStart;

// Being [[noreturn]], it lets RewardEventOf end without a return value after the switch.
[[noreturn]] void ThrowUnknownType() { throw std::out_of_range("unknown type of side-bar boost"); }

const std::string& RewardEventOf(ESideBarAdType type) {
    switch (type) {
        case ESideBarAdType::DoubleIncome:
            return Config().TbAdEventConfig.DoubleIncomeReward;
        case ESideBarAdType::DoubleSpeed:
            return Config().TbAdEventConfig.DoubleSpeedReward;
    }
    ThrowUnknownType();
}

}  // namespace

void SideBarAd::Awake(int type) {
    // The id must be in place first, because DocData on the next line finds the row by it.
    AddComponent<ConfigIdComponent>(type);
    TimedBoostSystem::AddParts(*this, DocData().FeatureId);
}

void SideBarAd::Deserialize() { TimedBoostSystem::RestoreParts(*this); }

void SideBarAd::Verify() const {
    TimedBoostSystem::VerifyParts(*this);
    std::ignore = Config().TbSideBarAd.Get(Restored::ConfigId(*this));
}

const DocSideBarAd& SideBarAd::DocData() const { return Config().TbSideBarAd.Get(ConfigIdOf(*this)); }

namespace SideBarAdSystem {

void Activate(SideBarAd& self, int producerId, int level) {
    ActivateAndPublish(*self.featureComponent, producerId, level, SideBarFeatureActivateEvent{self});
}

float GetValue(const SideBarAd& self) {
    const DocSideBarAd& row = self.DocData();
    // With a RewardValue of 2 the result is 2 while the effect's timer is set and 1 otherwise. The
    // type is tested only on the second path.
    if (self.actionTimer->hasTimer) return row.RewardValue;
    if (row.Type != ESideBarAdType::DoubleIncome && row.Type != ESideBarAdType::DoubleSpeed) ThrowUnknownType();
    return 1;
}

void ClaimAdReward(SideBarAd& self) {
    // The start event goes out only when this returns true; StartAction makes the same call and
    // publishes nothing.
    if (StartOrExtendEffect(*self.actionTimer, kEffectTimer, GetActionDuration(self))) {
        PublishAbout<SideBarAdActionStartEvent>(self);
    }
}

bool ClaimGemReward(SideBarAd& self) {
    return TimedBoostSystem::ClaimForGems(self, GetGemRewardCost(self), kEffectTimer, GetActionDuration(self));
}

void StartAction(SideBarAd& self) { StartOrExtendEffect(*self.actionTimer, kEffectTimer, GetActionDuration(self)); }

bool CanClaimGemReward(const SideBarAd& self) { return CanPayGems(self, GetGemRewardCost(self)); }

int GetActionDuration(const SideBarAd& self) { return self.DocData().RewardDuration; }
int GetCoolDownDuration(const SideBarAd& self) { return self.DocData().CoolDownDuration; }
int GetGemRewardCost(const SideBarAd& self) { return self.DocData().GemCost; }

void ContinueActionTimer(SideBarAd& self) {
    if (!self.featureComponent->active) return;
    // An active boost gets either a start or a stop event from here. Unlike FinishAction, the stop
    // begins no reappear delay.
    if (ResumeEffect(*self.actionTimer, kEffectTimer)) {
        PublishAbout<SideBarAdActionStartEvent>(self);
    } else {
        WrapRepeatedRestTimerSystem::Finish(*self.actionTimer);
        PublishAbout<SideBarAdActionStopEvent>(self);
    }
}

void FinishAction(SideBarAd& self) {
    // Finished before the stop event goes out, so listeners find the effect already ended. With no
    // uses left, no reappear delay begins.
    WrapRepeatedRestTimerSystem::Finish(*self.actionTimer);
    if (TimedBoostSystem::HasUsesLeft(self)) StartReappear(self);
    PublishAbout<SideBarAdActionStopEvent>(self);
}

void StartReappear(SideBarAd& self) {
    TimedBoostSystem::StartDelay(self, TimerInvokeType::SideBarAdReappear, GetCoolDownDuration(self));
}

void FinishReappear(SideBarAd& self) {
    WrapRepeatedTimerSystem::Stop(*self.reappearTimer);
    PublishAbout<SideBarAdReappearFinishEvent>(self);
}

void DailyTimesReset(SideBarAd& self) {
    // Reset before publishing, so listeners read the new count. A running effect or reappear delay
    // is left alone.
    WrapDailyTimesSystem::ResetTimes(*self.dailyTimes);
    PublishAbout<SideBarAdDailyTimesResetEvent>(self);
}

}  // namespace SideBarAdSystem

void SideBarAdComponent::Awake() {
    auto& registry = AddComponent<ConfigIdChildDictComponent>();
    for (const DocSideBarAd& row : Config().TbSideBarAd.DataList()) {
        // The row's type, cast to int, is both the boost's config id and its key in the registry;
        // GetChild casts the same way.
        SideBarAdComponentSystem::SetAdRewardEvent(
            ConfigIdChildDictComponentSystem::AddToDict<SideBarAd>(registry, *this, static_cast<int>(row.Type)));
    }
}

void SideBarAdComponent::Deserialize() {
    // The event names are taken from the table again after a load, so a changed table takes effect
    // on old saves.
    for (SideBarAd* boost : Children<SideBarAd>()) SideBarAdComponentSystem::SetAdRewardEvent(*boost);
}

void SideBarAdComponent::Verify() const {
    Restored::RequireRegistry(*this);
    // A new type needs its own line here, a case in RewardEventOf and a place in GetValue's test.
    RequireSavedMember(*this, static_cast<int>(ESideBarAdType::DoubleIncome));
    RequireSavedMember(*this, static_cast<int>(ESideBarAdType::DoubleSpeed));
}

namespace SideBarAdComponentSystem {

Ref<SideBarAd> GetChild(const SideBarAdComponent& self, ESideBarAdType type) {
    return ConfigIdChildDictComponentSystem::Get<SideBarAd>(GetChildDict(self), static_cast<int>(type));
}

void SetAdRewardEvent(SideBarAd& boost) { boost.adRewardEvent = RewardEventOf(boost.DocData().Type); }

}  // namespace SideBarAdComponentSystem

void SideBarAdStartTimer(SideBarAd& boost) {
    if (WrapRepeatedRestTimerSystem::Run(*boost.actionTimer)) SideBarAdSystem::FinishAction(boost);
}

void DailyMidnightCycleEventSideBarAdReset(EntityScene& scene, const DailyMidnightCycleEvent& /*event*/) {
    // A new day can begin in the middle of loading a save that has no boosts yet.
    if (const auto* boosts = scene.GetComponent<SideBarAdComponent>()) {
        for (SideBarAd* boost : boosts->Children<SideBarAd>()) SideBarAdSystem::DailyTimesReset(*boost);
    }
}

}  // namespace game

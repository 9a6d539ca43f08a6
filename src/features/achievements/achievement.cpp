/*
 * Counts money towards achievements, one at a time in the order of their chain. An event reaches
 * AddAchievement, which gives the amount to the first locked achievement, and that one unlocks
 * when its total reaches the configured points. LevelUp then claims it, after which its reward
 * counts in GetTotalOneTypeSum. The component also keeps its achievements sorted by points, with a
 * short list of the first few for the red dot count.
 */
#include "features/achievements/achievement.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "config/config.h"
#include "core/serialization/restored.h"
#include "features/feature_parts.h"
#include "model/rules/config_id.h"
#include "model/rules/level.h"
#include "model/rules/unlock.h"
#include "model/world/world_component.h"

namespace game {
namespace {

// Reaching this maximum level is what marks an achievement as claimed: CanLevelUp turns false and
// its reward starts to count.
constexpr int kClaimedLevel = 2;
constexpr std::size_t kListedAchievements = 4;

// Appends to childList, so it expects that list to be empty and the members to be in place.
void FillLists(AchievementComponent& self) {
    for (Achievement* achievement : MembersOf<Achievement>(self)) self.childList.emplace_back(achievement);
    AchievementComponentSystem::PopulateToUnlockList(self);
}

}  // namespace

void Achievement::Awake(int id) {
    configId = id;
    AddComponent<WrapLevelComponent>().maxLevel = kClaimedLevel;
    AddComponent<WrapUnlockComponent>();
}

// Set from the constant again, so a restored achievement follows the code's maximum and not a
// saved one.
void Achievement::Deserialize() { Require<WrapLevelComponent>().maxLevel = kClaimedLevel; }

void Achievement::Verify() const {
    Restored::RequireComponents<WrapLevelComponent, WrapUnlockComponent, ConfigIdComponent>(*this);
    // An infinite total would meet any finite target at once, and NaN would fail the comparison in
    // CheckUnlock for good.
    Restored::Require(*this, std::isfinite(totalAchievementPoint), "holds an amount that is not finite");
    std::ignore = DocData();
}

const DocAchievement& Achievement::DocData() const { return Config().TbAchievement.Get(configId); }

namespace AchievementSystem {

// The surplus stays here and is not passed on: at 90 of 100, adding 50 leaves 140 and unlocks this
// achievement, while the next keeps its own total.
void AddAchievementPoint(Achievement& self, double point) {
    self.totalAchievementPoint += point;
    if (CheckUnlock(self)) Unlock(self, self.RequireParent<AchievementComponent>());
}

bool CheckUnlock(const Achievement& self) { return self.totalAchievementPoint >= self.DocData().AchievementPoint; }

bool Unlock(Achievement& self, AchievementComponent& component) {
    return UnlockContext::Unlock(self.Require<WrapUnlockComponent>(), component, GetUnlockCost(self));
}

// LevelUp asks for this cost too, so claiming is free as well as unlocking.
CurrencyInfo GetUnlockCost(const Achievement& /*self*/) { return kFree; }

bool IsUnlock(const Achievement& self) { return game::IsUnlock(self); }

bool IsMax(const Achievement& self) { return WrapLevelComponentSystem::IsMax(self.Require<WrapLevelComponent>()); }

bool CanLevelUp(const Achievement& self) { return IsUnlock(self) && !IsMax(self); }

bool LevelUp(Achievement& self) {
    if (!LevelContext::LevelUp(self.Require<WrapLevelComponent>(), GetUnlockCost(self))) return false;
    // The lists are refreshed before the event goes out, so its handlers see them up to date.
    AchievementComponentSystem::PopulateToUnlockList(self.RequireParent<AchievementComponent>());
    EntityEventSystem::Publish(self.DomainScene(), AchievementLevelUpEvent{});
    return true;
}

World& GetWorld(const Achievement& self) { return *CurrentWorldOf(self); }

}  // namespace AchievementSystem

void AchievementComponent::Awake(int firstId) {
    AddChainedMembers<Achievement>(*this, Config().TbAchievement, firstId);
    FillLists(*this);
    WrapFeatureComponentFactory::NewComponent(*this, Config().TbAchievementConfig.AchievementFeatureId);
}

void AchievementComponent::Deserialize() {
    RestoreUnlockChildDict(*this);
    FillLists(*this);
}

void AchievementComponent::Verify() const {
    Restored::RequireComponents<WrapFeatureComponent>(*this);
    Restored::RequireRegistry(*this);
}

namespace AchievementComponentSystem {

void AddAchievement(AchievementComponent& self, double money) {
    // Money that arrives before the feature is active is not counted later.
    if (!IsActivate(self)) return;
    // In the order of the chain, which childList has lost.
    for (Achievement* achievement : MembersOf<Achievement>(self)) {
        // The whole amount goes to one achievement. Once none is locked, the loop ends and nothing
        // is added.
        if (!AchievementSystem::IsUnlock(*achievement))
            return AchievementSystem::AddAchievementPoint(*achievement, money);
    }
}

bool IsActivate(const AchievementComponent& self) { return self.Require<WrapFeatureComponent>().active; }

void Activate(AchievementComponent& self, int producerId, int level) {
    ActivateAndPublish(self.Require<WrapFeatureComponent>(), producerId, level, AchievementActiveEvent{});
}

void PopulateToUnlockList(AchievementComponent& self) {
    SortList(self);
    self.childToUpradeList = self.childList;
    // The minimum keeps resize from growing the list with empty references when there are fewer
    // than four.
    self.childToUpradeList.resize(std::min(self.childList.size(), kListedAchievements));
}

void SortList(AchievementComponent& self) {
    // Equal points are ordered by configId, since this sort does not keep the order of equal
    // entries.
    std::ranges::sort(self.childList, {}, [](const Ref<Achievement>& entry) {
        return std::pair(entry->DocData().AchievementPoint, entry->configId);
    });
}

// Adds up the rewards of claimed achievements whose type and condition both match, and gives 0
// when there are none.
float GetTotalOneTypeSum(const AchievementComponent& self, AchievementItemType type, int condition) {
    float sum = 0;
    for (const Ref<Achievement>& achievement : self.childList) {
        if (!AchievementSystem::IsMax(*achievement)) continue;
        const DocAchievement& row = achievement->DocData();
        if (row.Type == type && row.Condition == condition) sum += row.RewardValue;
    }
    return sum;
}

// Looks at the short list alone, so the count cannot exceed kListedAchievements.
int GetTotalRedDotCount(const AchievementComponent& self) {
    return static_cast<int>(std::ranges::count_if(
        self.childToUpradeList, [](const Ref<Achievement>& entry) { return AchievementSystem::CanLevelUp(*entry); }));
}

}  // namespace AchievementComponentSystem

void AddMoneyCheckAchievementEventAchievementUnlock(EntityScene& scene, const AddMoneyCheckAchievementEvent& event) {
    AchievementComponentSystem::AddAchievement(CurrentWorldOf(scene)->Require<AchievementComponent>(), event.data);
}

}  // namespace game

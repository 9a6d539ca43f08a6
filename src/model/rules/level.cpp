/*
 * Raises levels for experience or currency, counts resets and turns level-ups into stars. The
 * context functions add a price to the plain rules: they test money and rule together, pay, then
 * apply the unchecked Do step. A reset finds the level through its parent, so the two must sit on
 * the same owner. Stars follow neither by themselves: the owner has to call AddStar and Reset.
 */
#include "model/rules/level.h"

#include "core/serialization/restored.h"
#include "model/player/player_info.h"

namespace game {

void WrapLevelComponent::Verify() const { Restored::Require(*this, level >= 1, "is below level 1"); }

namespace WrapLevelComponentSystem {
namespace {

bool SpendExpOnLevel(WrapLevelComponent& self) {
    // Needs a totalExp above 0, or DoLevelUpByAddExp would never run out of experience.
    if (!(self.exp >= self.totalExp)) return false;
    self.exp -= self.totalExp;
    DoLevelUp(self);
    return true;
}

}  // namespace

bool LevelUp(WrapLevelComponent& self) {
    if (!CanLevelUp(self)) return false;
    DoLevelUp(self);
    return true;
}

void Reset(WrapLevelComponent& self) {
    self.exp = 0;
    self.level = 1;
}

void AddExp(WrapLevelComponent& self, float exp) {
    if (CanAddExp(self)) self.exp += exp;
}

bool CanLevelUpByExp(const WrapLevelComponent& self) { return self.exp > self.totalExp && CanLevelUp(self); }

bool LevelUpByAddExp(WrapLevelComponent& self) {
    if (!CanLevelUpByExp(self)) return false;
    // At 100 a level, 250 gives two levels and leaves 50. Starting takes more than 100 but going
    // on takes just 100, so 200 also gives two. At the maximum the surplus stays in exp.
    while (CanLevelUp(self) && SpendExpOnLevel(self)) {
    }
    return true;
}

void DoLevelUpByAddExp(WrapLevelComponent& self) {
    while (SpendExpOnLevel(self)) {
    }
}

}  // namespace WrapLevelComponentSystem

bool LevelContext::CanLevelUp(const WrapLevelComponent& level, const CurrencyInfo& price) {
    return PlayerInfoComponentSystem::CanCost(PlayerOf(level), price) && WrapLevelComponentSystem::CanLevelUp(level);
}

bool LevelContext::LevelUp(WrapLevelComponent& level, const CurrencyInfo& price) {
    if (!CanLevelUp(level, price)) return false;
    PlayerInfoComponentSystem::Cost(PlayerOf(level), price);
    WrapLevelComponentSystem::DoLevelUp(level);
    return true;
}

void WrapResetComponent::Verify() const { Restored::Require(*this, reset >= 0, "has a negative count"); }

namespace WrapResetComponentSystem {

bool IsRequiredReset(const WrapResetComponent& self) {
    const auto* level = self.RequireParent().GetComponent<WrapLevelComponent>();
    return (!level || WrapLevelComponentSystem::IsMax(*level)) && !IsMax(self);
}

bool Reset(WrapResetComponent& self) {
    if (!IsRequiredReset(self)) return false;
    DoReset(self);
    return true;
}

void DoReset(WrapResetComponent& self) {
    ++self.reset;
    // The limits survive, as this puts back just exp and level.
    if (auto* level = self.RequireParent().GetComponent<WrapLevelComponent>()) WrapLevelComponentSystem::Reset(*level);
}

}  // namespace WrapResetComponentSystem

bool ResetContext::CanReset(const WrapResetComponent& reset, const CurrencyInfo& price) {
    return PlayerInfoComponentSystem::CanCost(PlayerOf(reset), price) && WrapResetComponentSystem::CanReset(reset);
}

bool ResetContext::Reset(WrapResetComponent& reset, const CurrencyInfo& price) {
    if (!CanReset(reset, price)) return false;
    PlayerInfoComponentSystem::Cost(PlayerOf(reset), price);
    WrapResetComponentSystem::DoReset(reset);
    return true;
}

namespace WrapStarComponentSystem {

float GetProgressInInterval(const WrapStarComponent& self) {
    return static_cast<float>(self.starProgress) / static_cast<float>(self.interval);
}

bool AddStar(WrapStarComponent& self) {
    // With an interval of 10, Reset leaves the progress at 1 for level 1, so the ninth level-up,
    // to level 10, completes a star. Progress then restarts at 0, and the next star falls at level
    // 20.
    if (++self.starProgress < self.interval) return false;
    ++self.star;
    self.starProgress = 0;
    return true;
}

void Reset(WrapStarComponent& self) {
    self.star = 0;
    self.starProgress = 1;
}

}  // namespace WrapStarComponentSystem
}  // namespace game

// Levels, the stars that they earn, and the reset that trades the top level for a lasting bonus.
//
// The limits are not saved: an owner sets them at creation and again after every load.
#pragma once

#include "core/serialization/archive.h"
#include "model/player/currency_info.h"
#include "model/rules/rule_factory.h"

namespace game {

struct WrapLevelComponent final : Entity, ISerializeToEntity {
    void Members(Archive& archive) { archive(componentsDB, exp, childrenDB, Id, level); }
    void Verify() const;

    float exp = 0;
    int level = 1;
    float totalExp = 100;  // a level
    int maxLevel = 100;
};

namespace WrapLevelComponentSystem {

inline void SetMaxLevel(WrapLevelComponent& self, int value) { self.maxLevel = value; }
[[nodiscard]] inline bool IsMax(const WrapLevelComponent& self) { return self.level >= self.maxLevel; }
[[nodiscard]] inline bool CanLevelUp(const WrapLevelComponent& self) { return !IsMax(self); }
bool LevelUp(WrapLevelComponent& self);
inline void DoLevelUp(WrapLevelComponent& self) { ++self.level; }
void Reset(WrapLevelComponent& self);

[[nodiscard]] inline bool CanAddExp(const WrapLevelComponent& self) { return !IsMax(self); }
void AddExp(WrapLevelComponent& self, float exp);
// Needs more than a level's worth of experience; DoLevelUpByAddExp tests neither that nor the maximum.
[[nodiscard]] bool CanLevelUpByExp(const WrapLevelComponent& self);
bool LevelUpByAddExp(WrapLevelComponent& self);
void DoLevelUpByAddExp(WrapLevelComponent& self);

}  // namespace WrapLevelComponentSystem

[[nodiscard]] inline int LevelOf(const Entity& owner) { return owner.Require<WrapLevelComponent>().level; }

namespace LevelContext {

[[nodiscard]] bool CanLevelUp(const WrapLevelComponent& level, const CurrencyInfo& price);
// Pays first, so the payment's handlers still see the old level.
bool LevelUp(WrapLevelComponent& level, const CurrencyInfo& price);

}  // namespace LevelContext

struct WrapResetComponent final : Entity, ISerializeToEntity {
    void Members(Archive& archive) { archive(componentsDB, reset, childrenDB, Id); }
    void Verify() const;

    int reset = 0;
    int maxReset = 0;  // 0 or less is no limit
};

using WrapResetComponentFactory = RuleFactory<WrapResetComponent>;

namespace WrapResetComponentSystem {

inline void SetMaxReset(WrapResetComponent& self, int value) { self.maxReset = value; }
[[nodiscard]] inline bool IsMax(const WrapResetComponent& self) {
    return self.maxReset > 0 && self.reset >= self.maxReset;
}
[[nodiscard]] inline bool IsNeverReset(const WrapResetComponent& self) { return self.reset <= 0; }
// A reset is left, and the owner is at its top level if it has levels.
[[nodiscard]] bool IsRequiredReset(const WrapResetComponent& self);
[[nodiscard]] inline bool CanReset(const WrapResetComponent& self) { return IsRequiredReset(self); }
bool Reset(WrapResetComponent& self);
void DoReset(WrapResetComponent& self);

}  // namespace WrapResetComponentSystem

[[nodiscard]] inline int ResetCountOf(const Entity& owner) { return owner.Require<WrapResetComponent>().reset; }

namespace ResetContext {

[[nodiscard]] bool CanReset(const WrapResetComponent& reset, const CurrencyInfo& price);
bool Reset(WrapResetComponent& reset, const CurrencyInfo& price);

}  // namespace ResetContext

struct WrapStarComponent final : Entity, ISerializeToEntity {
    void Members(Archive& archive) { archive(componentsDB, star, childrenDB, Id, starProgress); }

    int star = 0;
    int starProgress = 0;
    int interval = 0;  // levels a star
};

namespace WrapStarComponentSystem {

inline void SetStarInterval(WrapStarComponent& self, int value) { self.interval = value; }
[[nodiscard]] inline int GetStarInterval(const WrapStarComponent& self) { return self.interval; }
[[nodiscard]] float GetProgressInInterval(const WrapStarComponent& self);
// Counts one level-up. True when it completed a star.
bool AddStar(WrapStarComponent& self);
// The state of an owner at level 1, so that stars fall on the multiples of the interval.
void Reset(WrapStarComponent& self);

}  // namespace WrapStarComponentSystem
}  // namespace game

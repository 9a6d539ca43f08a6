// A world's chain of achievements: collected sale money fills them in turn, and each one claimed raises the prices.
#pragma once

#include <vector>

#include "config/rows/progression.h"
#include "core/serialization/archive.h"
#include "model/player/currency_info.h"
#include "model/rules/config_id.h"

namespace game {

struct AchievementComponent;
struct World;

struct AchievementActiveEvent {};
struct AchievementLevelUpEvent {};

// Published by the sale button with the money that it has just collected.
struct AddMoneyCheckAchievementEvent {
    double data = 0;
};

// Collecting, then reached (its WrapUnlockComponent), then claimed (its WrapLevelComponent at level 2).
struct Achievement final : Entity, ISerializeToEntity {
    void Awake(int id);
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, configId, childrenDB, Id, totalAchievementPoint); }
    void Verify() const;
    [[nodiscard]] const DocAchievement& DocData() const;

    int configId = 0;
    double totalAchievementPoint = 0;
};

namespace AchievementSystem {

void AddAchievementPoint(Achievement& self, double point);
// It has the points that it needs.
[[nodiscard]] bool CheckUnlock(const Achievement& self);
bool Unlock(Achievement& self, AchievementComponent& component);
// Reaching and claiming are free.
[[nodiscard]] CurrencyInfo GetUnlockCost(const Achievement& self);

// Reached.
[[nodiscard]] bool IsUnlock(const Achievement& self);
// Claimed.
[[nodiscard]] bool IsMax(const Achievement& self);
[[nodiscard]] bool CanLevelUp(const Achievement& self);
// Claims it; false when it is claimed already. Ask CanLevelUp first: this does not test that it is reached.
bool LevelUp(Achievement& self);

// The current world, which need not be the achievement's own.
[[nodiscard]] World& GetWorld(const Achievement& self);

}  // namespace AchievementSystem

// A component of a World.
struct AchievementComponent final : Entity, ISerializeToEntity {
    void Awake(int firstId);
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, childrenDB, Id); }
    void Verify() const;

    std::vector<Ref<Achievement>> childList;
    // What the window lists: the four that need the fewest points, claimed or not.
    std::vector<Ref<Achievement>> childToUpradeList;
};

namespace AchievementComponentSystem {

// All of it goes to the first that is not reached; what that one does not need is not passed on.
void AddAchievement(AchievementComponent& self, double money);

[[nodiscard]] bool IsActivate(const AchievementComponent& self);
void Activate(AchievementComponent& self, int producerId, int level);

using game::GetChildDict;
using game::GetUnlockChildDict;

void PopulateToUnlockList(AchievementComponent& self);
// Equal points go by id, so sorting again never moves an achievement.
void SortList(AchievementComponent& self);

[[nodiscard]] float GetTotalOneTypeSum(const AchievementComponent& self, AchievementItemType type, int condition = 0);
// The listed achievements that wait to be claimed.
[[nodiscard]] int GetTotalRedDotCount(const AchievementComponent& self);

}  // namespace AchievementComponentSystem

void AddMoneyCheckAchievementEventAchievementUnlock(EntityScene& scene, const AddMoneyCheckAchievementEvent& event);

}  // namespace game

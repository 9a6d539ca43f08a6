// The reward for the time since the last save. It is kept until it is claimed, and is not saved.
#pragma once

#include "core/entity/entity.h"

namespace game {

struct OfflineRevenueComponent final : Entity {
    double cacheRewardValue = 0;
    bool hasCalculated = false;  // until then a save leaves the player's last-login time alone
};

namespace OfflineRevenueComponentSystem {

// Seconds.
[[nodiscard]] int GetOfflineRevenueMaxDuration(const OfflineRevenueComponent& self);
[[nodiscard]] int GetOfflineRevenueCalDuration(const OfflineRevenueComponent& self);
[[nodiscard]] int GetOfflineAdMul(const OfflineRevenueComponent& self);
// The money of one counted period.
[[nodiscard]] double GetOfflineRevenue(const OfflineRevenueComponent& self);

void CalRewardValue(OfflineRevenueComponent& self);
// The kept reward, or a fresh one when none is kept. There is something to offer only above 0.
[[nodiscard]] double GetRewardValue(OfflineRevenueComponent& self);
[[nodiscard]] double GetAdRewardValue(const OfflineRevenueComponent& self);

void ClaimReward(OfflineRevenueComponent& self);
void ClaimAdReward(OfflineRevenueComponent& self);
// At a quit: a reward worked out and not yet claimed is paid as closing its window pays it, whether or not the window
// has shown yet, and nothing is shown or played. One not yet worked out is left to the next start.
void ClaimAtQuit(OfflineRevenueComponent& self);

}  // namespace OfflineRevenueComponentSystem
}  // namespace game

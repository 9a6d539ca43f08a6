// The reward for the time since the last save. It is kept until it is claimed, and is not saved.
#pragma once

#include <cstdint>
#include <optional>

#include "core/entity/entity.h"

namespace game {

struct OfflineRevenueComponent final : Entity {
    double cacheRewardValue = 0;
    // The clock second of the last count. An absence runs from it or from the last-login time, whichever is later, so
    // that no second is counted twice. Until the first count a save leaves the last-login time alone.
    std::optional<std::int64_t> countedUntil;
};

namespace OfflineRevenueComponentSystem {

// Seconds.
[[nodiscard]] int GetOfflineRevenueMaxDuration(const OfflineRevenueComponent& self);
[[nodiscard]] int GetOfflineRevenueCalDuration(const OfflineRevenueComponent& self);
[[nodiscard]] int GetOfflineAdMul(const OfflineRevenueComponent& self);
// The money of one counted period.
[[nodiscard]] double GetOfflineRevenue(const OfflineRevenueComponent& self);

void CalRewardValue(OfflineRevenueComponent& self);
// The player is back from another window with a reward kept: the pay of that pause, worked out as any absence is, is
// added to it. With no reward kept nothing is done; the next GetRewardValue counts the pause.
void AddPauseToKeptReward(OfflineRevenueComponent& self);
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

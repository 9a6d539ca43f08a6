/*
 * Turns the time a player was away into money, keeps the sum in cacheRewardValue and pays it out
 * on a claim. CountAbsence measures the time both for a fresh reward and for a pause added to a
 * kept one, and moves countedUntil on. Claims end in Pay, which sets the kept reward back to 0, so
 * a repeated claim adds nothing.
 */
#include "model/economy/offline_revenue.h"

#include "config/config.h"
#include "core/time/time_info.h"
#include "model/economy/numerical_calculation.h"
#include "model/player/player_info.h"

namespace game::OfflineRevenueComponentSystem {
namespace {

const OfflineRevenueConfig& Terms() { return Config().TbOfflineRevenueConfig; }

void Pay(OfflineRevenueComponent& self, double amount) {
    PlayerOf(self).AddMoney(amount);
    self.cacheRewardValue = 0;
}

// The whole periods of the absence since the last count, up to the longest one, at the income of this moment. A clock
// that went back gives a negative amount.
std::optional<double> CountAbsence(OfflineRevenueComponent& self) {
    const auto* player = self.DomainScene().GetComponent<PlayerInfoComponent>();
    if (!player) return std::nullopt;
    const std::int64_t now = TimeHelper::ClientNowSeconds();
    const std::int64_t since = std::max(player->lastLoginTime, self.countedUntil.value_or(player->lastLoginTime));
    // The limit moves the start forward: with now 10000, since 1000 and a limit of 7200, the start
    // is 2800 and the absence 7200.
    const std::int64_t absence = now - std::max(since, now - GetOfflineRevenueMaxDuration(self));
    const int period = GetOfflineRevenueCalDuration(self);
    // With a period of 60, 150 seconds give 2 periods; the other 30 are not carried over, as
    // countedUntil moves to now.
    const std::int64_t periods = period == 0 ? 0 : absence / period;
    self.countedUntil = now;
    return GetOfflineRevenue(self) * static_cast<double>(periods);
}

}  // namespace

int GetOfflineRevenueMaxDuration(const OfflineRevenueComponent&) { return Terms().OfflineRevenueMaxDuration; }

int GetOfflineRevenueCalDuration(const OfflineRevenueComponent&) { return Terms().OfflineRevenueCalDuration; }

int GetOfflineAdMul(const OfflineRevenueComponent&) { return Terms().OfflineRevenueAdMul; }

double GetOfflineRevenue(const OfflineRevenueComponent&) {
    return NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond() * Terms().OfflineRevenueMul;
}

void CalRewardValue(OfflineRevenueComponent& self) {
    if (const std::optional<double> reward = CountAbsence(self)) self.cacheRewardValue = *reward;
}

void AddPauseToKeptReward(OfflineRevenueComponent& self) {
    // Returning before CountAbsence leaves countedUntil alone, so the pause can still be counted
    // later.
    if (!(self.cacheRewardValue > 0)) return;
    // The lower limit of 0 keeps a clock that went back from shrinking the kept reward.
    if (const std::optional<double> pay = CountAbsence(self)) self.cacheRewardValue += std::max(*pay, 0.0);
}

double GetRewardValue(OfflineRevenueComponent& self) {
    if (!(self.cacheRewardValue > 0)) CalRewardValue(self);
    return self.cacheRewardValue;
}

// Counts nothing itself, so GetRewardValue has to come first.
double GetAdRewardValue(const OfflineRevenueComponent& self) { return self.cacheRewardValue * GetOfflineAdMul(self); }

void ClaimReward(OfflineRevenueComponent& self) { Pay(self, self.cacheRewardValue); }

void ClaimAdReward(OfflineRevenueComponent& self) { Pay(self, GetAdRewardValue(self)); }

void ClaimAtQuit(OfflineRevenueComponent& self) {
    if (self.cacheRewardValue > 0) ClaimReward(self);
}

}  // namespace game::OfflineRevenueComponentSystem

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

}  // namespace

int GetOfflineRevenueMaxDuration(const OfflineRevenueComponent&) { return Terms().OfflineRevenueMaxDuration; }

int GetOfflineRevenueCalDuration(const OfflineRevenueComponent&) { return Terms().OfflineRevenueCalDuration; }

int GetOfflineAdMul(const OfflineRevenueComponent&) { return Terms().OfflineRevenueAdMul; }

double GetOfflineRevenue(const OfflineRevenueComponent&) {
    return NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond() * Terms().OfflineRevenueMul;
}

void CalRewardValue(OfflineRevenueComponent& self) {
    const auto* player = self.DomainScene().GetComponent<PlayerInfoComponent>();
    if (!player) return;
    const std::int64_t now = TimeHelper::ClientNowSeconds();
    const std::int64_t absence = now - std::max(player->lastLoginTime, now - GetOfflineRevenueMaxDuration(self));
    const int period = GetOfflineRevenueCalDuration(self);
    const std::int64_t periods = period == 0 ? 0 : absence / period;
    self.cacheRewardValue = GetOfflineRevenue(self) * static_cast<double>(periods);
    self.hasCalculated = true;
}

double GetRewardValue(OfflineRevenueComponent& self) {
    if (!(self.cacheRewardValue > 0)) CalRewardValue(self);
    return self.cacheRewardValue;
}

double GetAdRewardValue(const OfflineRevenueComponent& self) { return self.cacheRewardValue * GetOfflineAdMul(self); }

void ClaimReward(OfflineRevenueComponent& self) { Pay(self, self.cacheRewardValue); }

void ClaimAdReward(OfflineRevenueComponent& self) { Pay(self, GetAdRewardValue(self)); }

void ClaimAtQuit(OfflineRevenueComponent& self) {
    if (self.cacheRewardValue > 0) ClaimReward(self);
}

}  // namespace game::OfflineRevenueComponentSystem

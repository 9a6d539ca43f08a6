/*
 * Holds the rules for changing the player's money and gems. Payments and rewards both end in
 * SetMoney or SetGem, which bring the value into range, store it, update the statistics if there
 * are any, and publish a refresh last, so listeners already find the new balance.
 */
#include "model/player/player_info.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/config.h"
#include "core/events/entity_event_system.h"
#include "core/serialization/restored.h"
#include "core/time/time_info.h"
#include "model/player/game_stats.h"

namespace game {
namespace {

// Clamps before the cast, so 3,000,000,000 gems become 2,147,483,647 and an infinite amount of
// money becomes the largest finite double.
template <class T, class From>
T Saturated(From value) {
    return static_cast<T>(std::clamp<From>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

// A load makes free payments, and in an older save the statistics may come later or not at all.
GameStatsComponent* TryStats(const Entity& player) { return player.DomainScene().GetComponent<GameStatsComponent>(); }

}  // namespace

// Writes the field directly, so the starting money neither publishes a refresh nor marks the
// statistics.
void PlayerInfoComponent::Awake() {
    money_ = Config().TbCommonConfig.OriginMoney;
    SaveLastLoginTime();
}

void PlayerInfoComponent::Verify() const {
    // Loading fills the fields without the setters, so their limits are checked again here.
    Restored::Require(*this, std::isfinite(money_) && money_ >= 0 && gem_ >= 0, "holds an impossible amount");
}

void PlayerInfoComponent::SetMoney(double value) {
    // Must come first: std::max(0.0, NaN) yields 0.0, so the balance would be wiped.
    if (std::isnan(value)) {
        LogPrinter::Warning("an amount of money that is not a number was ignored");
        value = money_;
    }
    const double rounded = std::nearbyint(Saturated<double>(value));
    // Setting -3.2 stores 0, while the event carries -3.
    money_ = std::max(0.0, rounded);
    if (GameStatsComponent* stats = TryStats(*this)) GameStatsComponentSystem::CheckMoney(*stats, money_);
    EntityEventSystem::Publish(DomainScene(), MoneyRefreshEvent{rounded});
}

void PlayerInfoComponent::SetGem(std::int64_t value) {
    const int asked = Saturated<int>(value);
    gem_ = std::max(0, asked);
    if (GameStatsComponent* stats = TryStats(*this)) GameStatsComponentSystem::CheckGem(*stats, gem_);
    EntityEventSystem::Publish(DomainScene(), GemRefreshEvent{asked});
}

void PlayerInfoComponent::SaveLastLoginTime() { lastLoginTime = TimeHelper::ClientNowSeconds(); }

PlayerInfoComponent& PlayerOf(const Entity& entity) { return entity.DomainScene().Require<PlayerInfoComponent>(); }

bool PlayerInfoComponentSystem::CanCost(const PlayerInfoComponent& self, const CurrencyInfo& price) {
    if (price.currencyType == CurrencyType::Money) return self.Money() >= price.moneyValue;
    if (price.currencyType == CurrencyType::Gem) return self.Gem() >= price.gemValue;
    return true;
}

bool PlayerInfoComponentSystem::Cost(PlayerInfoComponent& self, const CurrencyInfo& price) {
    if (!CanCost(self, price)) return false;
    switch (price.currencyType) {
        case CurrencyType::Money:
            // The result is rounded, not the price: 10 less 2.5 is 7.5, which is stored as 8.
            self.SetMoney(self.Money() - price.moneyValue);
            return true;
        case CurrencyType::Gem:
            // Widened first, so the subtraction cannot overflow an int.
            self.SetGem(std::int64_t{self.Gem()} - price.gemValue);
            return true;
        default:
            return false;
    }
}

void RewardHelper::GainReward(EntityScene& scene, const DocReward& reward) {
    switch (reward.Type) {
        case ERewardType::None:
            return;
        case ERewardType::Money:
            return PlayerOf(scene).AddMoney(reward.IntValue);
        case ERewardType::Gem:
            return PlayerOf(scene).AddGem(reward.IntValue);
    }
    // Reached only by a value outside the listed types, since every case returns.
    throw std::out_of_range("the reward is of no known type");
}

}  // namespace game

#include "features/feature_parts.h"

#include "model/economy/numerical_calculation.h"
#include "model/player/player_info.h"

namespace game {

bool CanPayGems(const Entity& entity, int gems) {
    return PlayerInfoComponentSystem::CanCost(PlayerOf(entity), CurrencyInfo::Gems(gems));
}

bool PayGems(const Entity& entity, int gems) {
    return PlayerInfoComponentSystem::Cost(PlayerOf(entity), CurrencyInfo::Gems(gems));
}

double IncomeOfSeconds(double seconds) {
    return NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond() * seconds;
}

}  // namespace game

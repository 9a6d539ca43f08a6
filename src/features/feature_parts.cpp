/*
 * Gives features one way to check a save for a required member, to use the player's gems and to
 * turn earning time into money.
 */
#include "features/feature_parts.h"

#include "core/serialization/restored.h"
#include "model/economy/numerical_calculation.h"
#include "model/player/player_info.h"
#include "model/rules/config_id.h"

namespace game {

// Searches the saved children directly, without the registry.
void RequireSavedMember(const Entity& holder, int configId) {
    for (const Entity* child : Restored::AllIn<Entity>(holder.childrenDB)) {
        if (Restored::ConfigId(*child) == configId) return;
    }
    Restored::ThrowLacks(holder, "member that the economy reads");
}

bool CanPayGems(const Entity& entity, int gems) {
    return PlayerInfoComponentSystem::CanCost(PlayerOf(entity), CurrencyInfo::Gems(gems));
}

bool PayGems(const Entity& entity, int gems) {
    return PlayerInfoComponentSystem::Cost(PlayerOf(entity), CurrencyInfo::Gems(gems));
}

// At 50 a second, 120 seconds give 6000.
double IncomeOfSeconds(double seconds) {
    return NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond() * seconds;
}

}  // namespace game

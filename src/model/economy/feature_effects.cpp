#include "model/economy/feature_effects.h"

namespace game::FeatureEffects {

float ResearchSum(const World&, ResearchItemType, int) { return 0; }

float AchievementPriceSum(const World&) { return 0; }

float GiftSpeedSum(const EntityScene&) { return 0; }

float SideBarFactor(const EntityScene&, ESideBarAdType) { return 1; }

int ProfitBoostFactor(const EntityScene&) { return 1; }

float SelectiveIncomeFactor(const Producer&) { return 1; }

std::optional<int> SelectiveActionCount(const Producer&) { return std::nullopt; }

}  // namespace game::FeatureEffects

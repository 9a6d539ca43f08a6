// All that the economy reads of the features. A sum is 0, and a factor 1, while its feature has no effect.
#pragma once

#include <optional>

#include "config/rows/offers.h"
#include "config/rows/progression.h"
#include "core/entity/entity.h"

namespace game {

struct Producer;
struct World;

namespace FeatureEffects {

// `lineId` is for the research that concerns one line.
[[nodiscard]] float ResearchSum(const World& world, ResearchItemType type, int lineId = 0);
[[nodiscard]] float AchievementPriceSum(const World& world);
[[nodiscard]] float GiftSpeedSum(const EntityScene& scene);

[[nodiscard]] float SideBarFactor(const EntityScene& scene, ESideBarAdType type);
[[nodiscard]] int ProfitBoostFactor(const EntityScene& scene);
[[nodiscard]] float SelectiveIncomeFactor(const Producer& producer);

// The actions a cycle that a selective boost puts in place of the producer's own.
[[nodiscard]] std::optional<int> SelectiveActionCount(const Producer& producer);

}  // namespace FeatureEffects
}  // namespace game

/*
 * Reads the present effect of each feature by finding the component that holds it and asking that
 * component's system for the value. Research and achievements are found on a world, gifts,
 * side-bar advertisements and the profit boost on the scene, and selective boosts through a
 * producer's world. Nothing is cached here, so a changed effect shows in the next call.
 */
#include "model/economy/feature_effects.h"

#include "features/achievements/achievement.h"
#include "features/boosts/side_bar_ad.h"
#include "features/boosts/side_bar_selective_feature.h"
#include "features/gifts/flying_object.h"
#include "features/research/research.h"
#include "features/store/in_game_store.h"
#include "features/store/profit_boost.h"
#include "model/world/producer.h"
#include "model/world/world.h"

namespace game::FeatureEffects {
namespace {

Ref<SideBarSelectiveFeature> SelectiveBoost(const Producer& producer, ESideBarSelectiveFeatureType type) {
    const auto& boosts = ProducerSystem::GetWorld(producer).Require<SideBarSelectiveFeatureComponent>();
    return SidebarSelectiveFeatureComponentSystem::GetChild(boosts, type);
}

}  // namespace

float ResearchSum(const World& world, ResearchItemType type, int lineId) {
    return ResearchComponentSystem::GetTotalOneTypeSum(world.Require<ResearchComponent>(), type, lineId);
}

float AchievementPriceSum(const World& world) {
    return AchievementComponentSystem::GetTotalOneTypeSum(world.Require<AchievementComponent>(),
                                                          AchievementItemType::ThePriceOfAllTheItems);
}

float GiftSpeedSum(const EntityScene& scene) {
    const Ref<FlyingObject> gift =
        FlyingObjectComponentSystem::GetChild(scene.Require<FlyingObjectComponent>(), EFlyingObjectType::SpeedUp);
    // Without a gift the sum is 0, which the production speed turns into a factor of 1 by adding
    // 1.
    return gift ? FlyingObjectSystem::GetValue(*gift) : 0;
}

float SideBarFactor(const EntityScene& scene, ESideBarAdType type) {
    return SideBarAdSystem::GetValue(*SideBarAdComponentSystem::GetChild(scene.Require<SideBarAdComponent>(), type));
}

int ProfitBoostFactor(const EntityScene& scene) {
    return ProfitBoostComponentSystem::GetValue(scene.Require<InGameStoreComponent>().Require<ProfitBoostComponent>());
}

float SelectiveIncomeFactor(const Producer& producer) {
    return SideBarSelectiveFeatureSystem::GetValue(
        *SelectiveBoost(producer, ESideBarSelectiveFeatureType::DoubleIncome), producer);
}

std::optional<int> SelectiveActionCount(const Producer& producer) {
    const auto boost = SelectiveBoost(producer, ESideBarSelectiveFeatureType::ReduceTimes);
    // An empty result, not 1, means no effect, because the value replaces the producer's action
    // count and does not multiply it.
    if (!boost || !SideBarSelectiveFeatureSystem::IsTakeEffect(*boost, producer)) return std::nullopt;
    // The cast drops a fraction, so 2.9 would give 2 actions.
    return static_cast<int>(SideBarSelectiveFeatureSystem::GetValue(*boost, producer));
}

}  // namespace game::FeatureEffects

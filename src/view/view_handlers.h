// How the town, its streets and its trucks follow the model. Each handler skips whatever has no view, and those of a
// player's progress also report it to analytics.
#pragma once

#include "features/ads/ad_component.h"
#include "features/boosts/side_bar_selective_feature.h"
#include "model/player/player_info.h"
#include "model/world/producer.h"
#include "model/world/production_line.h"
#include "model/world/world.h"

namespace game {

// The town
void MoneyRefreshEventWorldViewRefresh(EntityScene& scene, const MoneyRefreshEvent& event);
void ProducerLevelUpEventWorldViewRefresh(EntityScene& scene, const ProducerLevelUpEvent& event);
void ProducerUnlockEventWorldViewRefresh(EntityScene& scene, const ProducerUnlockEvent& event);
// Builds the world's view afresh behind the loading window.
KoTask<> WorldResetEventWorldViewRefresh(EntityScene& scene, WorldResetEvent event);

// The streets
void GemRefreshEventProductionLineViewRefresh(EntityScene& scene, const GemRefreshEvent& event);
void MoneyRefreshEventProductionLineViewRefresh(EntityScene& scene, const MoneyRefreshEvent& event);
void ProductionLineUnlockEventProductionLineViewRefresh(EntityScene& scene, const ProductionLineUnlockEvent& event);
void ProductionLineAvailableFinishEventViewRefresh(EntityScene& scene, const ProductionLineAvailableFinishEvent& event);
void ProductionLineManuelAvailableEventViewRefresh(EntityScene& scene, const ProductionLineManuelAvailableEvent& event);
void ProducerUnlockEventProductionLineViewRefresh(EntityScene& scene, const ProducerUnlockEvent& event);

// The trucks
void GemRefreshEventProducerViewRefresh(EntityScene& scene, const GemRefreshEvent& event);
void MoneyRefreshEventProducerViewRefresh(EntityScene& scene, const MoneyRefreshEvent& event);
void ProducerUnlockEventProducerViewRefresh(EntityScene& scene, const ProducerUnlockEvent& event);
void ProducerAvailableEventViewRefresh(EntityScene& scene, const ProducerAvailableEvent& event);
// Sets the truck to work.
void ProducerManuelAvailableEventViewRefresh(EntityScene& scene, const ProducerManuelAvailableEvent& event);
void ProducerLevelUpEventProducerViewRefresh(EntityScene& scene, const ProducerLevelUpEvent& event);
void ProducerStarEventProducerViewRefresh(EntityScene& scene, const ProducerStarEvent& event);
// Also clears the producer's stars, view or no view.
void ProducerResetEventProducerViewRefresh(EntityScene& scene, const ProducerResetEvent& event);
void ProducerReplaceItemEventProducerViewRefresh(EntityScene& scene, const ProducerReplaceItemEvent& event);
void SideBarSelectiveFeatureActionStartEventProducerViewRefresh(EntityScene& scene,
                                                                const SideBarSelectiveFeatureActionStartEvent& event);
void SideBarSelectiveFeatureActionStopEventProducerViewRefresh(EntityScene& scene,
                                                               const SideBarSelectiveFeatureActionStopEvent& event);

// Advertisements switched on or off
void EnableAdEventProducerViewRefresh(EntityScene& scene, const EnableAdEvent& event);
void EnableAdEventProductionLineViewRefresh(EntityScene& scene, const EnableAdEvent& event);
void RemoveAdEventProducerViewRefresh(EntityScene& scene, const RemoveAdEvent& event);
void RemoveAdEventProductionLineViewRefresh(EntityScene& scene, const RemoveAdEvent& event);

}  // namespace game

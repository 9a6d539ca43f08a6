// How the main screen and the currency bar follow the model. A window that is not loaded yet is skipped.
//
// An event that bears only on the income line is handled by UICurrencyBarRefreshOn.
#pragma once

namespace game {

// The handlers take these types by reference, so declaring them is enough and the model headers
// stay out of this one. Code that raises or reads an event must include its full definition.
class EntityScene;
struct AchievementActiveEvent;
struct AchievementLevelUpEvent;
struct FlyingObjectActionStartEvent;
struct FlyingObjectActionStopEvent;
struct GemRefreshEvent;
struct IllustratedFeatureActivateEvent;
struct InGameStoreFeatureActiveEvent;
struct MoneyRefreshEvent;
struct ResearchFeatureActivateEvent;
struct ResearchUpgradeEvent;
struct ShowWorldEvent;
struct SideBarAdActionStartEvent;
struct SideBarAdActionStopEvent;
struct SideBarAdDailyTimesResetEvent;
struct SideBarAdReappearFinishEvent;
struct SideBarFeatureActivateEvent;
struct SideBarInformationSpawnEvent;
struct SideBarSelectiveFeatureActionStartEvent;
struct SideBarSelectiveFeatureDailyTimesResetEvent;
struct SideBarSelectiveFeatureReappearFinishEvent;
struct SideBarSelectiveFeatureStartReappearEvent;
struct TouchFingerMoveEvent;
struct UIMainAdGemFeatureActiveEvent;
struct UIMainNoAdFeatureActiveEvent;
struct WorldProgressEvent;
struct WorldProgressFeatureActiveEvent;
struct WorldResetEvent;
struct WorldSaleMoneyRefreshEvent;
struct WorldUnlockEvent;

// The handlers share one shape: the scene, then the event. None of them uses the scene, as the
// screen is found through MainScreen.
void MoneyRefreshEventEventUIMainRefresh(EntityScene&, const MoneyRefreshEvent&);
void GemRefreshEventEventUIMainRefresh(EntityScene&, const GemRefreshEvent&);
// Refreshes the same widgets as the money event, but not the currency bar.
void WorldSaleMoneyRefreshEventUIMainRefresh(EntityScene&, const WorldSaleMoneyRefreshEvent&);
void TouchFingerMoveEventUIMainRefresh(EntityScene&, const TouchFingerMoveEvent&);

// Refreshes what belongs to the current world, and the income line.
void ShowWorldEventUIMainRefresh(EntityScene&, const ShowWorldEvent&);
void WorldUnlockEventUIMainRefresh(EntityScene&, const WorldUnlockEvent&);
// This and the next two lead to the same refresh of the progress bar.
void WorldProgressEventUIMainRefresh(EntityScene&, const WorldProgressEvent&);
void WorldProgressFeatureActiveEventUIMainRefresh(EntityScene&, const WorldProgressFeatureActiveEvent&);
void WorldResetEventUIMainRefresh(EntityScene&, const WorldResetEvent&);

void ResearchFeatureActivateEventUIMainRefresh(EntityScene&, const ResearchFeatureActivateEvent&);
// Refreshes the income line too, as does the achievement level-up below. The matching activation
// events do not.
void ResearchUpgradeEventUIMainRefresh(EntityScene&, const ResearchUpgradeEvent&);
void AchievementActiveEventUIMainRefresh(EntityScene&, const AchievementActiveEvent&);
void AchievementLevelUpEventUIMainRefresh(EntityScene&, const AchievementLevelUpEvent&);
void IllustratedFeatureActivateEventUIMainRefresh(EntityScene&, const IllustratedFeatureActivateEvent&);
void InGameStoreFeatureActiveEventUIMainRefresh(EntityScene&, const InGameStoreFeatureActiveEvent&);
void UIMainAdGemFeatureActiveEventUIMainRefresh(EntityScene&, const UIMainAdGemFeatureActiveEvent&);
void UIMainNoAdFeatureActiveEventUIMainRefresh(EntityScene&, const UIMainNoAdFeatureActiveEvent&);
// The one handler that creates something: an icon for the offer, as a child of the main screen.
void SideBarInformationSpawnEventUIMainRefresh(EntityScene&, const SideBarInformationSpawnEvent&);

// From here on the handlers dereference event.data, so whoever publishes must set it. A boost type
// that no widget shows ends in std::out_of_range.
void SideBarFeatureActivateEventUIMainRefresh(EntityScene&, const SideBarFeatureActivateEvent&);
void SideBarAdActionStartEventUIMainRefresh(EntityScene&, const SideBarAdActionStartEvent&);
void SideBarAdActionStopEventUIMainRefresh(EntityScene&, const SideBarAdActionStopEvent&);
void SideBarAdReappearFinishEventUIMainRefresh(EntityScene&, const SideBarAdReappearFinishEvent&);
void SideBarAdDailyTimesResetEventUIMainRefresh(EntityScene&, const SideBarAdDailyTimesResetEvent&);

void SideBarSelectiveFeatureStartReappearEventUIMainRefresh(EntityScene&,
                                                            const SideBarSelectiveFeatureStartReappearEvent&);
// Besides the refresh, this brings back the button that was hidden when the boost was tapped or
// running.
void SideBarSelectiveFeatureReappearFinishEventUIMainRefresh(EntityScene&,
                                                             const SideBarSelectiveFeatureReappearFinishEvent&);
// Refreshes the income line as well. The start of the reappear wait and the daily reset touch the
// widget alone.
void SideBarSelectiveFeatureActionStartEventUIMainRefresh(EntityScene&, const SideBarSelectiveFeatureActionStartEvent&);
void SideBarSelectiveFeatureDailyTimesResetEventUIMainRefresh(EntityScene&,
                                                              const SideBarSelectiveFeatureDailyTimesResetEvent&);

// Meant for gifts with a countdown. One without throws here, while the stop handler ignores it.
void FlyingObjectActionStartEventUIMainRefresh(EntityScene&, const FlyingObjectActionStartEvent&);
void FlyingObjectActionStopEventUIMainRefresh(EntityScene&, const FlyingObjectActionStopEvent&);

}  // namespace game

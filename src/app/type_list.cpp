#include "app/type_list.h"

#include "app/start_up.h"
#include "client/physics_view.h"
#include "core/util/numeric_component.h"

namespace game {
namespace {

void ListSavedTypes([[maybe_unused]] TypeList& types) {
    // The model's.

    // The features'.
}

void ListTimerHandlers([[maybe_unused]] TypeList& types) {
    // The model's.

    // The features'.

    // The presentation's.
}

// The handlers of one record run in the order in which they stand here, and the game relies on it.
void ListOrderedHandlers([[maybe_unused]] TypeList& types) {
    // types.Event(DailyMidnightCycleEventGemTradeAdItemReset);
    // types.Event(DailyMidnightCycleEventSideBarAdReset);

    // types.Event(EnableAdEventProducerViewRefresh);
    // types.Event(EnableAdEventProductionLineViewRefresh);

    // types.Event(GemRefreshEventUIInGameStoreRefresh);
    // types.Event(GemRefreshEventEventUIMainRefresh);
    // types.Event(DiamondRefreshEventUIProducerResetRefresh);
    // types.Event(GemRefreshEventUIResearchRefresh);
    // types.Event(GemRefreshEventProducerViewRefresh);
    // types.Event(GemRefreshEventProductionLineViewRefresh);

    // types.Event(MoneyRefreshEventUIInGameStore);
    // types.Event(MoneyRefreshEventEventUIMainRefresh);
    // types.Event(MoneyRefreshEventUIResearchRefresh);
    // types.Event(MoneyRefreshEventWorldViewRefresh);
    // types.Event(MoneyRefreshEventProducerViewRefresh);
    // types.Event(MoneyRefreshEventProductionLineViewRefresh);

    // types.Event(ProducerLevelUpEventFeatureActivate);
    // types.Event(ProducerLevelUpEventUIMainRefresh);
    // types.Event(ProducerLevelUpEventWorldViewRefresh);
    // types.Event(ProducerLevelUpEventProducerViewRefresh);

    // types.Event(ProducerManuelAvailableEventUICurrencyBarRefresh);
    // types.Event(ProducerManuelAvailableEventProductionStart);
    // types.Event(ProducerManuelAvailableEventViewRefresh);

    // types.Event(ProducerReplaceItemEventUnlockIllustrated);
    // types.Event(ProducerReplaceItemEventProducerViewRefresh);

    // types.Event(ProducerResetUpEventUIMainRefresh);
    // types.Event(ProducerResetEventProducerViewRefresh);

    // types.Event(ProducerStarEventWorldProgress);
    // types.Event(ProducerStarEventProducerViewRefresh);

    // types.Event(ProducerUnlockEventFeatureActivate);
    // types.Event(ProducerUnlockEventUIMainRefresh);
    // types.Event(ProducerUnlockEventWorldViewRefresh);
    // types.Event(ProducerUnlockEventProducerViewRefresh);
    // types.Event(ProducerUnlockEventUIShow);
    // types.Event(ProducerUnlockEventProductionLineViewRefresh);

    // types.Event(RemoveAdEventProducerViewRefresh);
    // types.Event(RemoveAdEventProductionLineViewRefresh);

    // types.Event(ResearchUpgradeEventUIMainRefresh);
    // types.Event(ResearchUpgradeEventUIResearchRefresh);
    // types.Event(ResearchUpgradeEventConveyorRefresh);

    // types.Event(SideBarAdActionStartEventUIMainRefresh);
    // types.Event(SideBarAdActionStartEventConveyorRefresh);

    // types.Event(SideBarAdActionStopEventUIMainRefresh);
    // types.Event(SideBarAdActionStopEventConveyorRefresh);

    // types.Event(SideBarSelectiveFeatureActionStartEventUIMainRefresh);
    // types.Event(SideBarSelectiveFeatureActionStartEventProducerViewRefresh);

    // types.Event(SideBarSelectiveFeatureActionStopEventUIMainRefresh);
    // types.Event(SideBarSelectiveFeatureActionStopEventProducerViewRefresh);

    types.Event(TouchFingerUpEventPhysicsRefresh);
    // types.Event(TouchFingerUpEventProducerUpgradeViewRefresh);

    // types.Event(WorldResetEventUIMainRefresh);
    // types.Event(WorldResetEventWorldViewRefresh);
}

// Each of these is the only handler of its record.
void ListSoleHandlers(TypeList& types) {
    types.Event(CodeLoadCompleteLoading::Run);
    types.Event(NumericChangeEventNotifyWatcher);

    // The model's.

    // The features'.

    // The client's and the kit's.

    // The world's.

    // The windows'.
}

void ListWindows([[maybe_unused]] TypeList& types) {}

// The ways in which a lower layer reaches a higher one.
void WireHooks(TypeList& types) {
    types.Add(NumericWatcherAttribute{NumericTypeExample::Speed, NumericWatcherExample});
}

}  // namespace

void ListGameTypes(TypeList& types) {
    ListSavedTypes(types);
    ListTimerHandlers(types);
    ListOrderedHandlers(types);
    ListSoleHandlers(types);
    ListWindows(types);
    WireHooks(types);
}

}  // namespace game

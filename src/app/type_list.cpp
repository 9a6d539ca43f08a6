/*
 * Tells the framework what the game consists of: saved types, timer handlers, event handlers,
 * windows and the hooks by which lower layers call higher ones. The functions all write into one
 * TypeList that the caller passes in, and ListGameTypes calls them in a fixed order. That order
 * counts, because handlers of one event record run as they were listed: the model's come first,
 * then the ordered ones of the presentation, then the rest. ListModelTypes can be used alone for a
 * game without views. Two functions that settle accounts around a quit are handed over as hooks
 * too.
 */
#include "app/type_list.h"

#include "app/start_up.h"
#include "client/input_view.h"
#include "client/physics_view.h"
#include "core/root.h"
#include "core/serialization/entity_union.h"
#include "core/util/numeric_component.h"
#include "features/achievements/achievement.h"
#include "features/ads/ad_component.h"
#include "features/ads/ad_interstitial_loop.h"
#include "features/boosts/side_bar_ad.h"
#include "features/boosts/side_bar_selective_feature.h"
#include "features/collection/illustrated.h"
#include "features/gifts/flying_object.h"
#include "features/offers/side_bar_information.h"
#include "features/piggy_bank/piggy_bank.h"
#include "features/rate/rate.h"
#include "features/research/research.h"
#include "features/store/gem_trade.h"
#include "features/store/in_game_store.h"
#include "features/store/profit_boost.h"
#include "features/store/time_wrap.h"
#include "features/time_cycle/time_cycle.h"
#include "model/economy/offline_revenue.h"
#include "model/feature_context.h"
#include "model/player/game_stats.h"
#include "model/player/player_info.h"
#include "model/presentation_hooks.h"
#include "model/rules/counters.h"
#include "model/rules/level.h"
#include "model/rules/timers.h"
#include "model/save/save_io.h"
#include "model/world/producer_component.h"
#include "model/world/production_line.h"
#include "model/world/production_list.h"
#include "model/world/world_component.h"
#include "model/world/world_progress.h"
#include "ui/kit/ad_interstitial_view.h"
#include "ui/kit/currency_bar.h"
#include "ui/kit/panels/world_sounds.h"
#include "ui/kit/ui_component.h"
#include "ui/kit/widgets/time_img.h"
#include "ui/windows/achievement/achievement_window.h"
#include "ui/windows/ad_prompts/ui_ad_prompts.h"
#include "ui/windows/dish_flight.h"
#include "ui/windows/flying_object_gift/ui_flying_object_gift.h"
#include "ui/windows/food_info/ui_food_info.h"
#include "ui/windows/illustrated/ui_illustrated.h"
#include "ui/windows/loading/loading.h"
#include "ui/windows/main/main_screen.h"
#include "ui/windows/main/refresh_handlers.h"
#include "ui/windows/new_producer_choose_item/ui_new_producer_choose_item.h"
#include "ui/windows/new_producer_unlock/new_producer_welcome.h"
#include "ui/windows/new_producer_unlock/ui_new_producer_unlock.h"
#include "ui/windows/offline_revenue/ui_offline_revenue.h"
#include "ui/windows/piggy_bank/ui_piggy_bank.h"
#include "ui/windows/piggy_bank/ui_piggy_bank_introduction.h"
#include "ui/windows/producer_reset/ui_producer_reset.h"
#include "ui/windows/rate/ui_rate.h"
#include "ui/windows/replace_item/ui_replace_item.h"
#include "ui/windows/research/research_window.h"
#include "ui/windows/rest/ui_rest.h"
#include "ui/windows/reward/reward_window.h"
#include "ui/windows/setting/ui_setting.h"
#include "ui/windows/show_chosen_item/ui_show_chosen_item.h"
#include "ui/windows/show_replace_item/ui_show_replace_item.h"
#include "ui/windows/side_bar_information/ui_side_bar_information.h"
#include "ui/windows/side_bar_selective_feature/ui_side_bar_selective_feature.h"
#include "ui/windows/store/store_window.h"
#include "view/flying_object_view.h"
#include "view/producer_upgrade_control.h"
#include "view/production_process.h"
#include "view/racks/conveyor_view.h"
#include "view/view_handlers.h"
#include "view/world_view.h"

namespace game {

namespace {

// Players' files hold these numbers: none may change, or be used again for another type.
void ListSavedTypes(TypeList& types) {
    // Each number is written out and not counted from the position, so a line can be moved or
    // added without renumbering the others. The features' numbers lie among the model's:
    // Illustrated has 6012, between World's 6002 and ProductionLine's 6032. Look through both
    // halves before choosing a number for a new type.
    EntityUnion saved;
    saved.Add<Save>(1);
    saved.Add<AvailableComponent>(1001);
    saved.Add<ManualAvailableComponent>(1002);
    saved.Add<WrapUnlockComponent>(1003);
    saved.Add<ConfigIdChildDictComponent>(1004);
    saved.Add<WrapDailyTimes>(1005);
    saved.Add<WrapFeatureComponent>(1006);
    saved.Add<WrapLevelComponent>(1007);
    saved.Add<WrapProgressComponent>(1008);
    saved.Add<WrapStarComponent>(1009);
    saved.Add<ConfigIdComponent>(1010);
    saved.Add<WrapRepeatedRestTimer>(1011);
    saved.Add<WrapResetComponent>(1012);
    saved.Add<WorldProgressComponent>(1013);
    saved.Add<WorldProgressRewardInfo>(1014);
    saved.Add<WorldComponent>(6001);
    saved.Add<World>(6002);
    saved.Add<ProductionLineComponent>(6031);
    saved.Add<ProductionLine>(6032);
    saved.Add<ProducerComponent>(6061);
    saved.Add<Producer>(6062);
    saved.Add<ProductionListComponent>(6063);
    saved.Add<GameStatsComponent>(9001);
    saved.Add<PlayerInfoComponent>(9002);

    // The features'.
    saved.Add<InGameStoreComponent>(2001);
    saved.Add<GemTradeAdItem>(2002);
    saved.Add<GemTradeComponent>(2003);
    saved.Add<ProfitBoostComponent>(2005);
    saved.Add<ProfitBoostPurchaseItem>(2006);
    saved.Add<TimeWrapComponent>(2010);
    saved.Add<TimeWrapPurchaseItem>(2011);
    saved.Add<AdComponent>(3001);
    saved.Add<AdInterstitialComponent>(3002);
    saved.Add<SideBarAd>(3003);
    saved.Add<SideBarAdComponent>(3004);
    saved.Add<ResearchComponent>(4001);
    saved.Add<ResearchItem>(4002);
    saved.Add<ResearchPage>(4003);
    saved.Add<SideBarInformationComponent>(5001);
    saved.Add<IllustratedComponent>(6011);
    saved.Add<Illustrated>(6012);
    saved.Add<PiggyBankComponent>(7001);
    saved.Add<AchievementComponent>(7004);
    saved.Add<Achievement>(7005);
    saved.Add<FlyingObjectComponent>(7007);
    saved.Add<FlyingObject>(7008);
    saved.Add<SideBarSelectiveFeatureComponent>(7009);
    saved.Add<SideBarSelectiveFeature>(7010);
    saved.Add<EntityInfo>(7011);
    saved.Add<RateComponent>(9003);
    saved.Add<DailyMidnightCycleComponent>(9004);
    saved.Add<TimeCycleComponent>(9005);

    // Handed over whole, after the last type is in. The local union is moved from and must not be
    // used below this line.
    types.Add(std::move(saved));
}

// Pairs a timer's invoke type with the function to run when it is due. No invoke type occurs
// twice, here or in ListTimerHandlers. The flying object, the side bar ad and the selective
// feature have two each, one for the start and one for the reappearance, and these must not be
// swapped.
void ListModelTimerHandlers(TypeList& types) {
    types.Timer(TimerInvokeType::SaveFile, SaveFileTimer);
    types.Timer(TimerInvokeType::AccumulateSecond, AccumulateSecondTimer);
    types.Timer(TimerInvokeType::ProductionLineAvailable, ProductionLineAvailableTimer);
    types.Timer(TimerInvokeType::CoolDown, WrapCoolDownComponentTimer);
    types.Timer(TimerInvokeType::ProducerAvailable, ProducerAvailableTimer);

    // The features'.
    types.Timer(TimerInvokeType::DailyMidnightCycle, DailyMidnightCycleComponentSystem::FinishAction);
    types.Timer(TimerInvokeType::AdInterstitialLoopSpawn, AdInterstitialSpawnTimer);
    types.Timer(TimerInvokeType::AdInterstitialLoopSpeedUp, AdInterstitialLoopIdleSpeedUpComponentTimer);
    types.Timer(TimerInvokeType::StoreProfitBoostAction, ProfitBoostComponentActionTimer);
    types.Timer(TimerInvokeType::SideBarAdStart, SideBarAdStartTimer);
    types.Timer(TimerInvokeType::SideBarAdReappear, SideBarAdSystem::FinishReappear);
    types.Timer(TimerInvokeType::SideBarInformationSpawn, SideBarInformationComponentSystem::Spawn);
    types.Timer(TimerInvokeType::PiggyBankComponentSpawn, PiggyBankComponentSystem::Spawn);
    types.Timer(TimerInvokeType::FlyingObjectStart, FlyingObjectAdStartTimer);
    types.Timer(TimerInvokeType::FlyingObjectReappear, FlyingObjectComponentSystem::FinishReappear);
    types.Timer(TimerInvokeType::SideBarSelectiveFeatureStart, SideBarSelectiveFeatureStartTimer);
    types.Timer(TimerInvokeType::SideBarSelectiveFeatureReappear, SideBarSelectiveFeatureSystem::FinishReappear);
}

// These run before any handler of the presentation, which so finds the model already up to date.
void ListModelHandlers(TypeList& types) {
    // The record that a handler listens to follows from its second parameter, so no event is named
    // here. On a producer's unlock, this one runs before the five handlers that
    // ListOrderedHandlers has for the same record, and views that refresh there can already show a
    // newly activated feature.
    types.Event(ProducerUnlockEventFeatureActivate);
    types.Event(ProducerLevelUpEventFeatureActivate);

    types.Event(DailyMidnightCycleEventGemTradeAdItemReset);
    types.Event(DailyMidnightCycleEventSideBarAdReset);
    types.Event(AddMoneyCheckAchievementEventAchievementUnlock);
    types.Event(CheckIllustratedEventUnlockChild);
    // An item gets into the collection in two ways, by being set on a producer or by replacing
    // another, so both records need a handler.
    types.Event(ProducerSetItemEventUnlockIllustrated);
    types.Event(ProducerReplaceItemEventUnlockIllustrated);
    types.Event(AppPauseEventHoldLoginTime);
}

// Kept apart from the model's timers, because these two belong to views. A program that calls only
// ListModelTypes does without them.
void ListTimerHandlers(TypeList& types) {
    // The presentation's.
    types.Timer(TimerInvokeType::ESTimeImg, ESTimeImgTimer);
    types.Timer(TimerInvokeType::ProductionOnce, ProductionOnceTimer);
}

// The handlers of one record run in the order in which they stand here, and the game relies on it.
void ListOrderedHandlers(TypeList& types) {
    // A blank line parts one record from the next: the order counts within a group, not between
    // groups. A new handler for one of these records belongs in its group, since in
    // ListOtherHandlers it would run after the whole group.
    types.Event(EnableAdEventProducerViewRefresh);
    types.Event(EnableAdEventProductionLineViewRefresh);

    types.Event(RemoveAdEventProducerViewRefresh);
    types.Event(RemoveAdEventProductionLineViewRefresh);

    // Windows come before the world here: the store, the main screen and research, then the
    // producers and the production lines. The money group below keeps the same order and puts the
    // world's view ahead of the producers.
    types.Event(GemRefreshEventUIInGameStoreRefresh);
    types.Event(GemRefreshEventEventUIMainRefresh);
    types.Event(GemRefreshEventUIResearchRefresh);
    types.Event(GemRefreshEventProducerViewRefresh);
    types.Event(GemRefreshEventProductionLineViewRefresh);

    types.Event(MoneyRefreshEventUIInGameStore);
    types.Event(MoneyRefreshEventEventUIMainRefresh);
    types.Event(MoneyRefreshEventUIResearchRefresh);
    types.Event(MoneyRefreshEventWorldViewRefresh);
    types.Event(MoneyRefreshEventProducerViewRefresh);
    types.Event(MoneyRefreshEventProductionLineViewRefresh);

    // One function template serves several records, and each needs its own instantiation listed.
    // Wherever the currency bar takes part in a group of this function, it stands first.
    types.Event(UICurrencyBarRefreshOn<ProducerLevelUpEvent>);
    types.Event(ProducerLevelUpEventWorldViewRefresh);
    types.Event(ProducerLevelUpEventProducerViewRefresh);

    // Closing a window can lead to an interstitial or to the window of a new producer, and the
    // interstitial has the first turn.
    types.Event(HideWindowEventAdInterstitialShow);
    types.Event(HideWindowEventNewProducerShow);

    // The producer's view is refreshed before the handler that shows a window gets its turn.
    types.Event(ProducerAvailableEventViewRefresh);
    types.Event(ProducerAvailableEventUIShow);

    types.Event(UICurrencyBarRefreshOn<ProducerManuelAvailableEvent>);
    types.Event(ProducerManuelAvailableEventViewRefresh);

    // Alone in its group, but not alone on its record: the model's handler for the collection has
    // run before it.
    types.Event(ProducerReplaceItemEventProducerViewRefresh);

    types.Event(UICurrencyBarRefreshOn<ProducerResetEvent>);
    types.Event(ProducerResetEventProducerViewRefresh);

    types.Event(ProducerStarEventProducerViewRefresh);

    // The world's and the producer's views are refreshed before the unlock window is shown, and
    // the production line's only after it. Keep the window's handler between them when adding
    // another.
    types.Event(UICurrencyBarRefreshOn<ProducerUnlockEvent>);
    types.Event(ProducerUnlockEventWorldViewRefresh);
    types.Event(ProducerUnlockEventProducerViewRefresh);
    types.Event(ProducerUnlockEventUIShow);
    types.Event(ProducerUnlockEventProductionLineViewRefresh);

    types.Event(ResearchUpgradeEventUIMainRefresh);
    types.Event(ResearchUpgradeEventUIResearchRefresh);
    types.Event(ResearchUpgradeEventConveyorRefresh);

    types.Event(SideBarAdActionStartEventUIMainRefresh);
    types.Event(SideBarAdActionStartEventConveyorRefresh);

    types.Event(SideBarAdActionStopEventUIMainRefresh);
    types.Event(SideBarAdActionStopEventConveyorRefresh);

    // Start and stop are not mirror images: the start refreshes the main screen, the stop the
    // currency bar. Both then refresh the producers.
    types.Event(SideBarSelectiveFeatureActionStartEventUIMainRefresh);
    types.Event(SideBarSelectiveFeatureActionStartEventProducerViewRefresh);

    types.Event(UICurrencyBarRefreshOn<SideBarSelectiveFeatureActionStopEvent>);
    types.Event(SideBarSelectiveFeatureActionStopEventProducerViewRefresh);

    // Physics goes first when a finger is lifted, so the upgrade view's handler runs after the
    // physics handler has dealt with the same touch.
    types.Event(TouchFingerUpEventPhysicsRefresh);
    types.Event(TouchFingerUpEventProducerUpgradeViewRefresh);

    types.Event(WorldResetEventUIMainRefresh);
    types.Event(WorldResetEventWorldViewRefresh);
}

// No order matters among these.
void ListOtherHandlers(TypeList& types) {
    // This starts the game: the event leads to InitScene and from there to the main screen. It is
    // not among the model's types, so a program that lists only those has to take the steps of the
    // start itself.
    types.Event(CodeLoadCompleteLoading::Run);
    types.Event(NumericChangeEventNotifyWatcher);

    // The client's and the kit's.
    types.Event(UICurrencyBarRefreshOn<ProfitBoostStartActionEvent>);
    // Both the start and the stop of a profit boost refresh the bar, or it would go on showing the
    // rate from before the change.
    types.Event(UICurrencyBarRefreshOn<ProfitBoostStopActionEvent>);
    // A sparkling dish raises the rate only while it is cooked, and no event marks its end.
    types.Event(UICurrencyBarRefreshOn<WorldSaleMoneyRefreshEvent>);
    types.Event(AdInterstitialShowEventRefresh);
    types.Event(ShowWindowEventEventAdInterstitialShow);
    types.Event(TouchFingerDownEventAdInterstitialRefresh);

    // The main screen's.
    types.Event(WorldSaleMoneyRefreshEventUIMainRefresh);
    types.Event(TouchFingerMoveEventUIMainRefresh);
    types.Event(ShowWorldEventUIMainRefresh);
    types.Event(WorldUnlockEventUIMainRefresh);
    types.Event(WorldProgressEventUIMainRefresh);
    types.Event(WorldProgressFeatureActiveEventUIMainRefresh);
    types.Event(ResearchFeatureActivateEventUIMainRefresh);
    types.Event(AchievementActiveEventUIMainRefresh);
    types.Event(AchievementLevelUpEventUIMainRefresh);
    types.Event(IllustratedFeatureActivateEventUIMainRefresh);
    types.Event(InGameStoreFeatureActiveEventUIMainRefresh);
    types.Event(UIMainAdGemFeatureActiveEventUIMainRefresh);
    types.Event(UIMainNoAdFeatureActiveEventUIMainRefresh);
    types.Event(SideBarInformationSpawnEventUIMainRefresh);
    types.Event(SideBarFeatureActivateEventUIMainRefresh);
    types.Event(SideBarAdReappearFinishEventUIMainRefresh);
    types.Event(SideBarAdDailyTimesResetEventUIMainRefresh);
    types.Event(SideBarSelectiveFeatureStartReappearEventUIMainRefresh);
    types.Event(SideBarSelectiveFeatureReappearFinishEventUIMainRefresh);
    types.Event(SideBarSelectiveFeatureDailyTimesResetEventUIMainRefresh);
    types.Event(FlyingObjectActionStartEventUIMainRefresh);
    types.Event(FlyingObjectActionStopEventUIMainRefresh);

    // The world's.
    types.Event(ProductionLineUnlockEventProductionLineViewRefresh);
    types.Event(ProductionLineAvailableFinishEventViewRefresh);
    types.Event(ProductionLineManuelAvailableEventViewRefresh);

    // The windows'.
    types.Event(ShowReplaceItemCloseEventView);
    // Coming back to the application counts as a return as well, so the offline income has a
    // handler here besides the offer that the start-up makes.
    types.Event(AppFocusEventOfflineIncomeShow);
    types.Event(GemTradeAdItemDailyTimesRefreshEventUIInGameStore);
    types.Event(RateFeatureActivateEventUIRateShow);
}

// A window's handler holds its id and its template's path, and is found among the listed ones by
// either. A window has to be listed here before it can be shown, and that goes for the loading
// window and the currency bar too.
void ListWindows(TypeList& types) {
    // One a line, by name.
    types.Add(UIAchievementEventHandler());
    types.Add(UIAdInterstitialTipEventHandler());
    types.Add(UIAdNotReadyEventHandler());
    types.Add(UICurrencyBarEventHandler());
    types.Add(UIFlyingObjectGiftEventHandler());
    types.Add(UIFoodInfoEventHandler());
    types.Add(UIIllustratedEventHandler());
    types.Add(UIInGameStoreEventHandler());
    types.Add(UILoadingEventHandler());
    types.Add(UIMainEventHandler());
    types.Add(UINewProducerChooseItemEventHandler());
    types.Add(UINewProducerUnlockEventHandler());
    types.Add(UIOfflineRevenueEventHandler());
    types.Add(UIPiggyBankEventHandler());
    types.Add(UIPiggyBankIntroductionEventHandler());
    types.Add(UIProducerResetEventHandler());
    types.Add(UIRateEventHandler());
    types.Add(UIReplaceItemEventHandler());
    types.Add(UIResearchEventHandler());
    types.Add(UIRestEventHandler());
    types.Add(UIRewardEventHandler());
    types.Add(UISettingEventHandler());
    types.Add(UIShowChosenItemEventHandler());
    types.Add(UIShowReplaceItemEventHandler());
    types.Add(UISideBarInformationEventHandler());
    types.Add(UISideBarSelectiveFeatureEventHandler());
}

// What the player has earned and the save does not hold is paid: the takings and a welcome-back offer worked out. Each
// apart, so that one failure costs no other.
void SettleBeforeQuit(EntityScene& scene) {
    // Either component may be absent. The offline one is added only by AddEconomy, after the save
    // has been loaded, so a quit during the loading window finds none, and that part is skipped.
    if (auto* worlds = scene.GetComponent<WorldComponent>()) {
        LogPrinter::Guard([&] { WorldComponentSystem::CollectAtQuit(*worlds); });
    }
    if (auto* offline = scene.GetComponent<OfflineRevenueComponent>()) {
        LogPrinter::Guard([&] { OfflineRevenueComponentSystem::ClaimAtQuit(*offline); });
    }
}

// A welcome-back offer that the quit has paid no longer shows, as after its close button.
void PlayOnAfterQuit(EntityScene& scene) {
    // There may be no UIComponent, as in a game that lists the model's types alone, and no offer
    // window if none was ever shown. Both cases end with nothing to hide.
    auto* windows = scene.GetComponent<UIComponent>();
    const UIOfflineRevenue* offer = windows ? windows->GetWindow<UIOfflineRevenue>() : nullptr;
    // A window that exists may already be closed. The check matters because hiding a window has
    // effects of its own: it frees the camera's pan and has handlers that may show an interstitial
    // or a new producer.
    if (offer && WindowOf(*offer).IsOpen()) windows->HideWindow<UIOfflineRevenue>();
}

// The ways in which a lower layer reaches a higher one.
void WireHooks(TypeList& types) {
    // Lower layers call these functions without including the headers of the views and windows
    // that implement them. This function knows both sides, so a new call upwards is connected
    // here.
    types.Add(NumericWatcherAttribute{NumericTypeExample::Speed, NumericWatcherExample});
    types.Add(FlyingObjectViewHooks{FlyingObjectViewSystem::LoadFor, FlyingObjectViewSystem::AppearFor});
    types.Add(WorldSoundHooks{AudioPlayerOf});

    PresentationHooks presentation;
    presentation.showNewProducerUnlock = ShowNewProducerUnlock;
    // Starts the window and returns without waiting for it, so the caller in the model goes on at
    // once.
    presentation.showAdNotReady = [] { Windows().ShowWindow<UIAdNotReady>().Coroutine(); };
    presentation.getRestReward = GetRestReward;
    WireProductionHooks(presentation);
    // The main screen is looked up at each call and not captured, because none exists yet while
    // the types are being listed.
    presentation.onSaleMoney = [] { UIMainSystem::OnSaleMoney(MainScreen()); };
    // Added only when the last hook is set, so that the record goes in complete.
    types.Add(presentation);
}

}  // namespace

// Enough for a game without presentation: what is saved, the model's timers and handlers, and the
// save hooks. ListGameTypes calls it first, which gives the model's handlers their place ahead of
// the others.
void ListModelTypes(TypeList& types) {
    ListSavedTypes(types);
    ListModelTimerHandlers(types);
    ListModelHandlers(types);
    // The designated initialisers have to stay in the order in which SaveHooks declares its
    // members. Those that use SaveIOComponent::Instance() need the component that addSaveIO adds,
    // so that hook comes first in use as well. The last two serve the quit: one pays what is owed,
    // the other tidies the screen if play goes on.
    types.Add(SaveHooks{
        .addSaveIO = [](EntityScene& scene) { scene.AddComponent<SaveIOComponent>(); },
        .saveImmediate = [] { SaveIOComponentSystem::SaveImmediate(SaveIOComponent::Instance()); },
        .saveAtQuit =
            [](bool canBeCalledOff) {
                // The answer is passed back to the caller, which also decides whether this quit
                // can still be called off.
                return SaveIOComponentSystem::SaveAtQuit(SaveIOComponent::Instance(), canBeCalledOff);
            },
        .settleBeforeQuit = SettleBeforeQuit,
        .playOn = PlayOnAfterQuit,
    });
}

// The calls for the model's types, the ordered handlers and the others must keep this sequence, as
// it sets the order of handlers across the lists. Timers, windows and hooks add no event handlers,
// so their places are free.
void ListGameTypes(TypeList& types) {
    ListModelTypes(types);
    ListTimerHandlers(types);
    ListOrderedHandlers(types);
    ListOtherHandlers(types);
    ListWindows(types);
    WireHooks(types);
}

}  // namespace game

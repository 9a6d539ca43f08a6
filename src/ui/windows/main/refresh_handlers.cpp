/*
 * Turns model events into the smallest refresh that covers them. Handlers for the screen as a
 * whole go through OnMainScreen, while those that carry a boost or gift find its widget by type
 * through WidgetOf and refresh just that one. Where an event can change the wallet or the income,
 * the handler also refreshes the currency bar, whether or not the main screen exists. No state is
 * kept here: the screen is looked up for each event, and the widgets read the model themselves.
 */
#include "ui/windows/main/refresh_handlers.h"

#include <stdexcept>

#include "features/boosts/side_bar_ad.h"
#include "features/boosts/side_bar_selective_feature.h"
#include "features/gifts/flying_object.h"
#include "features/offers/side_bar_information.h"
#include "ui/kit/currency_bar.h"
#include "ui/windows/main/main_screen.h"

namespace game {

using namespace UIMainSystem;

namespace {

// Takes one of the UIMainSystem refreshes and runs it on the screen if there is one. Nothing is
// queued for later, as ShowWindow refreshes the screen when it is shown.
void OnMainScreen(void (*refresh)(UIMain&)) {
    if (UIMain* screen = MainScreen()) refresh(*screen);
}

// The member pointer names a widget without needing a screen, so the null test can be done here
// once. The result is null both when there is no screen and when the widget is not found.
template <class W>
W* FindWidget(Nested<W> UIMainViewComponent::* widget) {
    const UIMain* screen = MainScreen();
    return screen ? (screen->View().*widget).Find() : nullptr;
}

// Null means the widget is not there yet, which callers skip. The exception means the type has no
// widget at all, so a new boost type needs a case here and a binding in BindBoosts.
ESSideBarAd* WidgetOf(const SideBarAd& boost) {
    switch (boost.DocData().Type) {
        case ESideBarAdType::DoubleIncome:
            return FindWidget(&UIMainViewComponent::ESSideBarAdDoubleIncome);
        case ESideBarAdType::DoubleSpeed:
            return FindWidget(&UIMainViewComponent::ESSideBarAdDoubleSpeed);
    }
    throw std::out_of_range("no widget shows this side-bar boost");
}

// DoubleIncome leads to the Crazy widget, the same pairing as in BindBoosts.
ESSideBarSelectFeature* WidgetOf(const SideBarSelectiveFeature& boost) {
    switch (boost.DocData().Type) {
        case ESideBarSelectiveFeatureType::DoubleIncome:
            return FindWidget(&UIMainViewComponent::ESSideBarSelectFeatureCrazy);
        case ESideBarSelectiveFeatureType::ReduceTimes:
            return FindWidget(&UIMainViewComponent::ESSideBarSelectFeatureReduce);
    }
    throw std::out_of_range("no widget shows this selective boost");
}

ESFlyingObjectCountDown* WidgetOf(const FlyingObject& gift) {
    switch (gift.DocData().Type) {
        case EFlyingObjectType::SpeedUp:
            return FindWidget(&UIMainViewComponent::ESFlyingObjectSpeedUpCountDown);
        case EFlyingObjectType::AutomaticCollection:
            return FindWidget(&UIMainViewComponent::ESFlyingObjectAutoCollectCountDown);
        // Named so that the switch covers the type, then sent to the throw below. Callers must
        // sort out FreeMoney beforehand.
        case EFlyingObjectType::FreeMoney:
            break;
    }
    throw std::out_of_range("this gift has no countdown");
}

// Overloaded by boost type, so the handlers below can pass event.data without caring which kind it
// is.
void RefreshWidgetOf(const SideBarAd& boost) {
    if (auto* widget = WidgetOf(boost)) ESSideBarAdSystem::Refresh(*widget);
}

void RefreshWidgetOf(const SideBarSelectiveFeature& boost) {
    if (auto* widget = WidgetOf(boost)) ESSideBarSelectFeatureSystem::Refresh(*widget);
}

// The widget comes first, so a gift without a countdown throws before the income line is touched.
// Of the gifts, just SpeedUp makes the income line refresh.
void ShowGiftEffect(const FlyingObject& gift) {
    if (auto* widget = WidgetOf(gift)) ESFlyingObjectCountDownSystem::Refresh(*widget);
    if (gift.DocData().Type == EFlyingObjectType::SpeedUp) CurrencyBar::RefreshIncome();
}

}  // namespace

// Uses the full Refresh, since many buttons depend on how much money there is.
void MoneyRefreshEventEventUIMainRefresh(EntityScene&, const MoneyRefreshEvent&) {
    CurrencyBar::RefreshMoney();
    OnMainScreen(Refresh);
}

// The research button is refreshed for gems as well as for money.
void GemRefreshEventEventUIMainRefresh(EntityScene&, const GemRefreshEvent&) {
    OnMainScreen(RefreshResearchRedDot);
    CurrencyBar::RefreshGems();
}

// Leaves the currency bar alone, unlike the money event above.
void WorldSaleMoneyRefreshEventUIMainRefresh(EntityScene&, const WorldSaleMoneyRefreshEvent&) { OnMainScreen(Refresh); }

// Fires often while a finger is dragged, so it touches one widget instead of running the full
// Refresh.
void TouchFingerMoveEventUIMainRefresh(EntityScene&, const TouchFingerMoveEvent&) {
    OnMainScreen(RefreshNewProductionLineUnlock);
}

// The income line is refreshed along with the widgets that read the current world.
void ShowWorldEventUIMainRefresh(EntityScene&, const ShowWorldEvent&) {
    OnMainScreen(RefreshCurrentWorld);
    CurrencyBar::RefreshIncome();
}

// Two narrow refreshes instead of the full one. Each looks up the screen for itself.
void WorldUnlockEventUIMainRefresh(EntityScene&, const WorldUnlockEvent&) {
    OnMainScreen(RefreshSwitchWorldButton);
    OnMainScreen(RefreshNextNewWorldGuide);
}

void WorldProgressEventUIMainRefresh(EntityScene&, const WorldProgressEvent&) { OnMainScreen(RefreshWorldProgress); }

void WorldProgressFeatureActiveEventUIMainRefresh(EntityScene&, const WorldProgressFeatureActiveEvent&) {
    OnMainScreen(RefreshWorldProgress);
}

void WorldResetEventUIMainRefresh(EntityScene&, const WorldResetEvent&) { OnMainScreen(RefreshWorldProgress); }

void ResearchFeatureActivateEventUIMainRefresh(EntityScene&, const ResearchFeatureActivateEvent&) {
    OnMainScreen(RefreshResearchRedDot);
}

// An upgrade also refreshes the income line, which activating the feature does not.
void ResearchUpgradeEventUIMainRefresh(EntityScene&, const ResearchUpgradeEvent&) {
    CurrencyBar::RefreshIncome();
    OnMainScreen(RefreshResearchRedDot);
}

void AchievementActiveEventUIMainRefresh(EntityScene&, const AchievementActiveEvent&) {
    OnMainScreen(RefreshAchievement);
}

void AchievementLevelUpEventUIMainRefresh(EntityScene&, const AchievementLevelUpEvent&) {
    OnMainScreen(RefreshAchievement);
    CurrencyBar::RefreshIncome();
}

void IllustratedFeatureActivateEventUIMainRefresh(EntityScene&, const IllustratedFeatureActivateEvent&) {
    OnMainScreen(RefreshIllustratedBtn);
}

void InGameStoreFeatureActiveEventUIMainRefresh(EntityScene&, const InGameStoreFeatureActiveEvent&) {
    OnMainScreen(RefreshStore);
}

void UIMainAdGemFeatureActiveEventUIMainRefresh(EntityScene&, const UIMainAdGemFeatureActiveEvent&) {
    OnMainScreen(RefreshStoreAdGem);
}

void UIMainNoAdFeatureActiveEventUIMainRefresh(EntityScene&, const UIMainNoAdFeatureActiveEvent&) {
    OnMainScreen(RefreshNoAd);
}

// Does not use OnMainScreen because the offer has to be passed along. Without a screen no icon is
// made for this event.
void SideBarInformationSpawnEventUIMainRefresh(EntityScene&, const SideBarInformationSpawnEvent& event) {
    if (UIMain* screen = MainScreen()) CreateSideBarInformation(*screen, *event.data);
}

void SideBarFeatureActivateEventUIMainRefresh(EntityScene&, const SideBarFeatureActivateEvent& event) {
    RefreshWidgetOf(*event.data);
}

// Start and stop both refresh the income line, whatever the type of the boost.
void SideBarAdActionStartEventUIMainRefresh(EntityScene&, const SideBarAdActionStartEvent& event) {
    RefreshWidgetOf(*event.data);
    CurrencyBar::RefreshIncome();
}

void SideBarAdActionStopEventUIMainRefresh(EntityScene&, const SideBarAdActionStopEvent& event) {
    RefreshWidgetOf(*event.data);
    CurrencyBar::RefreshIncome();
}

void SideBarAdReappearFinishEventUIMainRefresh(EntityScene&, const SideBarAdReappearFinishEvent& event) {
    RefreshWidgetOf(*event.data);
}

void SideBarAdDailyTimesResetEventUIMainRefresh(EntityScene&, const SideBarAdDailyTimesResetEvent& event) {
    RefreshWidgetOf(*event.data);
}

void SideBarSelectiveFeatureStartReappearEventUIMainRefresh(EntityScene&,
                                                            const SideBarSelectiveFeatureStartReappearEvent& event) {
    RefreshWidgetOf(*event.data);
}

// The boost is on offer again, so its button has to come back as well as its widget.
void SideBarSelectiveFeatureReappearFinishEventUIMainRefresh(EntityScene&,
                                                             const SideBarSelectiveFeatureReappearFinishEvent& event) {
    RefreshWidgetOf(*event.data);
    // The refresh above can hide the button but never shows it, and a tap hides it too. Without
    // this line the widget would return without its button.
    if (auto* widget = WidgetOf(*event.data)) ESSideBarSelectFeatureSystem::RefreshESAdCountBtn1(*widget);
    CurrencyBar::RefreshIncome();
}

// The refresh hides the button and shows the time left, as the action timer is now running.
void SideBarSelectiveFeatureActionStartEventUIMainRefresh(EntityScene&,
                                                          const SideBarSelectiveFeatureActionStartEvent& event) {
    RefreshWidgetOf(*event.data);
    CurrencyBar::RefreshIncome();
}

void SideBarSelectiveFeatureDailyTimesResetEventUIMainRefresh(
    EntityScene&, const SideBarSelectiveFeatureDailyTimesResetEvent& event) {
    RefreshWidgetOf(*event.data);
}

// Expects a gift that has a countdown, since it does not filter by type as the stop handler does.
void FlyingObjectActionStartEventUIMainRefresh(EntityScene&, const FlyingObjectActionStartEvent& event) {
    ShowGiftEffect(*event.data);
}

void FlyingObjectActionStopEventUIMainRefresh(EntityScene&, const FlyingObjectActionStopEvent& event) {
    const EFlyingObjectType type = event.data->DocData().Type;
    // Lets through just the two types that WidgetOf knows. A FreeMoney gift would make it throw.
    if (type == EFlyingObjectType::SpeedUp || type == EFlyingObjectType::AutomaticCollection)
        ShowGiftEffect(*event.data);
}

}  // namespace game

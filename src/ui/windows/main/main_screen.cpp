/*
 * Shows the main window's widgets and ties them to the model. RegisterUIEvent hooks up the taps.
 * ShowWindow then shows the widgets, hands the boost widgets their model entities through
 * BindBoosts, continues the timers in CheckAction and ends with a Refresh. After that the handlers
 * in refresh_handlers.cpp find the window through MainScreen and call the narrow Refresh
 * functions. The widgets are reached through Run or Show, which skip one that is not found, so
 * this code holds no state of its own.
 */
#include "ui/windows/main/main_screen.h"

#include "core/root.h"
#include "features/boosts/side_bar_ad.h"
#include "features/boosts/side_bar_selective_feature.h"
#include "features/gifts/flying_object.h"
#include "features/offers/side_bar_information.h"
#include "model/world/world_component.h"

namespace game {

// The name alone is enough here, since the type only serves as a template argument of ShowWindow.
struct UICurrencyBar;

namespace {

// W is deduced from both arguments and the two must agree, so pairing a system's function with a
// widget of another type does not compile. A widget that Find does not yield is skipped in
// silence.
template <class W>
void Run(void (*step)(W&), const Nested<W>& widget) {
    if (W* found = widget.Find()) step(*found);
}

// Like Run, but for ShowWindow functions, which also take a context entity. The default null is
// for widgets that need no entity handed to them.
template <class W>
void Show(void (*show)(W&, Entity*), const Nested<W>& widget, Entity* context = nullptr) {
    if (W* found = widget.Find()) show(*found, context);
}

// Gives each boost or gift widget the entity it displays. The widgets keep it in their data field,
// and their refreshes do nothing while that is empty, so this has to come before anything that
// expects them to react. The pairs of widget and type must match those in the WidgetOf functions
// of refresh_handlers.cpp, or an event would refresh the wrong widget.
void BindBoosts(const UIMainViewComponent& view) {
    const auto& ads = view.DomainScene().Require<SideBarAdComponent>();
    const auto bindAd = [&](const Nested<ESSideBarAd>& widget, ESideBarAdType type) {
        Show(ESSideBarAdSystem::ShowWindow, widget, SideBarAdComponentSystem::GetChild(ads, type).Get());
    };
    bindAd(view.ESSideBarAdDoubleSpeed, ESideBarAdType::DoubleSpeed);
    bindAd(view.ESSideBarAdDoubleIncome, ESideBarAdType::DoubleIncome);

    // These boosts are looked up in the current world, while the ads above and the gifts below sit
    // on the domain scene.
    const auto& selective = CurrentWorldOf(view)->Require<SideBarSelectiveFeatureComponent>();
    const auto bindSelective = [&](const Nested<ESSideBarSelectFeature>& widget, ESideBarSelectiveFeatureType type) {
        const auto boost = SidebarSelectiveFeatureComponentSystem::GetChild(selective, type);
        Show(ESSideBarSelectFeatureSystem::ShowWindow, widget, boost.Get());
    };
    // The widget called Crazy shows the DoubleIncome boost. The names differ, so keep to this
    // pairing when adding a type.
    bindSelective(view.ESSideBarSelectFeatureCrazy, ESideBarSelectiveFeatureType::DoubleIncome);
    bindSelective(view.ESSideBarSelectFeatureReduce, ESideBarSelectiveFeatureType::ReduceTimes);

    // Just the gifts with a running time are bound. FreeMoney has no countdown widget, and
    // WidgetOf throws for it.
    const auto& gifts = view.DomainScene().Require<FlyingObjectComponent>();
    const auto bindGift = [&](const Nested<ESFlyingObjectCountDown>& widget, EFlyingObjectType type) {
        Show(ESFlyingObjectCountDownSystem::ShowWindow, widget,
             FlyingObjectComponentSystem::GetChild(gifts, type).Get());
    };
    bindGift(view.ESFlyingObjectSpeedUpCountDown, EFlyingObjectType::SpeedUp);
    bindGift(view.ESFlyingObjectAutoCollectCountDown, EFlyingObjectType::AutomaticCollection);
}

}  // namespace

// Looks the window up anew on each call and caches nothing. Callers have to test the result for
// null.
UIMain* MainScreen() {
    const auto* windows = Root::Scene().GetComponent<UIComponent>();
    return windows ? windows->GetWindow<UIMain>() : nullptr;
}

namespace UIMainSystem {

// The world progress bar and the two gift countdowns are absent because they have no tap to
// register here. The offer icons register their own tap once their object has loaded.
void RegisterUIEvent(UIMain& self) {
    const auto& view = self.View();
    // A new game's first popup is loaded before this window, and must not come to lie under its buttons.
    view.uiTransform->SetAsFirstSibling();

    Run(ESSettingBtnSystem::RegisterUIEvent, view.ESSettingBtn);
    Run(ESNewProductionLineUnlockInfoSystem::RegisterUIEvent, view.ESNewProductionLineUnlockInfo);
    Run(ESStoreBtnSystem::RegisterUIEvent, view.ESStoreBtn);
    Run(ESSaleBtnSystem::RegisterUIEvent, view.ESSaleBtn);
    Run(ESResearchBtnSystem::RegisterUIEvent, view.ESResearchBtn);
    Run(ESPreWorldBtnSystem::RegisterUIEvent, view.ESPreWorldBtn);
    Run(ESNextWorldBtnSystem::RegisterUIEvent, view.ESNextWorldBtn);
    Run(ESNextNewWorldBtnSystem::RegisterUIEvent, view.ESNextNewWorldBtn);
    Run(ESTimeImgSystem::RegisterUIEvent, view.ESTimeImgProfitBoostCountDown);
    Run(ESNoAdBtnSystem::RegisterUIEvent, view.ESNoAdBtn);
    Run(ESStoreAdGemSystem::RegisterUIEvent, view.ESStoreAdGem);
    Run(ESSideBarAdSystem::RegisterUIEvent, view.ESSideBarAdDoubleSpeed);
    Run(ESSideBarAdSystem::RegisterUIEvent, view.ESSideBarAdDoubleIncome);
    Run(ESAchievementBtnSystem::RegisterUIEvent, view.ESAchievementBtn);
    Run(ESSideBarSelectFeatureSystem::RegisterUIEvent, view.ESSideBarSelectFeatureCrazy);
    Run(ESSideBarSelectFeatureSystem::RegisterUIEvent, view.ESSideBarSelectFeatureReduce);
    Run(ESIllustratedBtnSystem::RegisterUIEvent, view.ESIllustratedBtn);
}

// The order matters: widgets first, then the boost bindings, then the timers, then the refresh.
// The settings button has no show step, and the context is not used.
void ShowWindow(UIMain& self, Entity*) {
    const auto& view = self.View();
    Show(ESNewProductionLineUnlockInfoSystem::ShowWindow, view.ESNewProductionLineUnlockInfo);
    Show(ESStoreBtnSystem::ShowWindow, view.ESStoreBtn);
    Show(ESSaleBtnSystem::ShowWindow, view.ESSaleBtn);
    Show(ESResearchBtnSystem::ShowWindow, view.ESResearchBtn);
    Show(ESPreWorldBtnSystem::ShowWindow, view.ESPreWorldBtn);
    Show(ESNextWorldBtnSystem::ShowWindow, view.ESNextWorldBtn);
    Show(ESNextNewWorldBtnSystem::ShowWindow, view.ESNextNewWorldBtn);
    Show(ESWorldProgressBarSystem::ShowWindow, view.ESWorldProgressBar);
    Show(ESTimeImgSystem::ShowWindow, view.ESTimeImgProfitBoostCountDown);
    Show(ESNoAdBtnSystem::ShowWindow, view.ESNoAdBtn);
    Show(ESStoreAdGemSystem::ShowWindow, view.ESStoreAdGem);
    BindBoosts(view);
    // The call is started and not awaited, so the lines below must not count on the currency bar
    // being there.
    Windows().ShowWindow<UICurrencyBar>().Coroutine();
    Show(ESAchievementBtnSystem::ShowWindow, view.ESAchievementBtn);
    Show(ESIllustratedBtnSystem::ShowWindow, view.ESIllustratedBtn);
    // Only now: what it publishes must reach widgets that hold their boosts.
    CheckAction(self);
    // Comes last so that the widgets show the state left after the timers were continued.
    Refresh(self);
}

// Covers three groups that are stored differently: ads on the scene, gifts on the scene behind one
// component, and selective boosts in the current world.
void CheckAction(UIMain& self) {
    EntityScene& scene = self.DomainScene();
    for (SideBarAd* boost : MembersOf<SideBarAd>(scene.Require<SideBarAdComponent>())) {
        SideBarAdSystem::ContinueActionTimer(*boost);
    }
    auto& gifts = scene.Require<FlyingObjectComponent>();
    // The gift component continues its timers in one call, and only once the feature is active.
    if (gifts.featureComponent->active) FlyingObjectComponentSystem::ContinueActionTimer(gifts);

    // Boosts of worlds other than the current one are not continued here.
    const auto& selective = CurrentWorldOf(self)->Require<SideBarSelectiveFeatureComponent>();
    for (auto* boost : MembersOf<SideBarSelectiveFeature>(selective)) {
        SideBarSelectiveFeatureSystem::ContinueActionTimer(*boost);
    }
}

// Takes a pointer so that the result of MainScreen can be passed on untested.
void OnSaleMoney(UIMain* self) {
    if (self) Run(ESSaleBtnSystem::OnSale, self->View().ESSaleBtn);
}

// The icon entity becomes a child at once, but Load waits for its scene object, so the icon
// appears in the left group some time after this returns.
void CreateSideBarInformation(UIMain& self, SideBarInformation& offer) {
    ESSideBarInformationSystem::Load(self.AddChild<ESSideBarInformation>(), offer,
                                     self.View().EG_LeftGroupRectTransform->Object());
}

// Runs on every money event, so keep what is added here cheap. The ad boosts, the gift countdowns
// and the no-ad button are left out and follow their own events.
void Refresh(UIMain& self) {
    RefreshSaleMoney(self);
    RefreshResearchRedDot(self);
    RefreshSwitchWorldButton(self);
    RefreshWorldProgress(self);
    RefreshNewProductionLineUnlock(self);
    RefreshNextNewWorldGuide(self);
    RefreshStore(self);
    RefreshStoreAdGem(self);
    RefreshAchievement(self);
    RefreshSideBarSelectiveFeatureReduceTimes(self);
    RefreshSideBarSelectiveFeatureDoubleIncome(self);
    RefreshIllustratedBtn(self);
}

// The part of Refresh that reads the current world, used when another world is shown. The store,
// achievement, illustrated, production line and next-new-world widgets are left as they are.
void RefreshCurrentWorld(UIMain& self) {
    RefreshSaleMoney(self);
    RefreshResearchRedDot(self);
    RefreshSwitchWorldButton(self);
    RefreshWorldProgress(self);
    RefreshSideBarSelectiveFeatureReduceTimes(self);
    RefreshSideBarSelectiveFeatureDoubleIncome(self);
}

void RefreshSaleMoney(UIMain& self) { Run(ESSaleBtnSystem::Refresh, self.View().ESSaleBtn); }

// Refreshes the whole research button, not just its dot.
void RefreshResearchRedDot(UIMain& self) { Run(ESResearchBtnSystem::Refresh, self.View().ESResearchBtn); }

// Refreshes both buttons together, so a caller cannot update one and leave the other stale.
void RefreshSwitchWorldButton(UIMain& self) {
    Run(ESPreWorldBtnSystem::Refresh, self.View().ESPreWorldBtn);
    Run(ESNextWorldBtnSystem::Refresh, self.View().ESNextWorldBtn);
}

void RefreshWorldProgress(UIMain& self) { Run(ESWorldProgressBarSystem::Refresh, self.View().ESWorldProgressBar); }

// Also called for each finger move, so it must stay light.
void RefreshNewProductionLineUnlock(UIMain& self) {
    Run(ESNewProductionLineUnlockInfoSystem::Refresh, self.View().ESNewProductionLineUnlockInfo);
}

void RefreshNextNewWorldGuide(UIMain& self) { Run(ESNextNewWorldBtnSystem::Refresh, self.View().ESNextNewWorldBtn); }

void RefreshStore(UIMain& self) { Run(ESStoreBtnSystem::Refresh, self.View().ESStoreBtn); }

void RefreshStoreAdGem(UIMain& self) { Run(ESStoreAdGemSystem::Refresh, self.View().ESStoreAdGem); }

// The one function of this group that Refresh does not call. It runs when the no-ad feature
// becomes active.
void RefreshNoAd(UIMain& self) { Run(ESNoAdBtnSystem::Refresh, self.View().ESNoAdBtn); }

void RefreshAchievement(UIMain& self) { Run(ESAchievementBtnSystem::Refresh, self.View().ESAchievementBtn); }

void RefreshSideBarSelectiveFeatureReduceTimes(UIMain& self) {
    Run(ESSideBarSelectFeatureSystem::Refresh, self.View().ESSideBarSelectFeatureReduce);
}

// The DoubleIncome boost is shown by the Crazy widget, as bound in BindBoosts.
void RefreshSideBarSelectiveFeatureDoubleIncome(UIMain& self) {
    Run(ESSideBarSelectFeatureSystem::Refresh, self.View().ESSideBarSelectFeatureCrazy);
}

void RefreshIllustratedBtn(UIMain& self) { Run(ESIllustratedBtnSystem::Refresh, self.View().ESIllustratedBtn); }

}  // namespace UIMainSystem

// Hands over the two entry points of the window. Members not named here keep their defaults.
IAUIEventHandler UIMainEventHandler() {
    return WindowHandler<UIMain>{.registerUIEvent = UIMainSystem::RegisterUIEvent, .show = UIMainSystem::ShowWindow};
}

}  // namespace game

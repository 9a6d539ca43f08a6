/*
 * Drives the timed boosts, gift countdowns and offer icons at the side of the main screen.
 * ShowWindow stores the model entity in data, Refresh derives from its timers what is visible, and
 * Update rewrites the time left. Taps lead to a rewarded ad or to a window. Offer icons differ:
 * they load their own scene object, release it in Destroy, and go away once tapped.
 */
#include "ui/windows/main/side_bar.h"

#include "config/config.h"
#include "config/time_text.h"
#include "core/assets/asset_management_helper.h"
#include "features/ads/ad_view.h"
#include "features/boosts/side_bar_ad.h"
#include "features/boosts/side_bar_selective_feature.h"
#include "features/gifts/flying_object.h"
#include "features/offers/side_bar_information.h"
#include "ui/kit/ui_component.h"

namespace game {

struct UISideBarInformation;
struct UISideBarSelectiveFeature;

namespace {

// Dividing by 1000.0 keeps the fraction: a restTime of 1500 is passed on as 1.5.
void WriteTimeLeft(Text& text, const WrapRepeatedRestTimer& countdown) {
    text.SetText(TimeFormat::Translate(ETimeFormatType::Five, countdown.restTime / 1000.0));
}

// Does all but show the button. True when the boost is on offer.
bool ShowBoostState(const SideBarBoostView& view, const TimedBoost& boost) {
    if (!boost.featureComponent->active) {
        view.uiTransform->SetActive(false);
        return false;
    }
    const bool isRunning = boost.actionTimer->hasTimer;
    // A boost is running, waiting to reappear, or on offer. Running shows the time info without
    // the button, waiting hides the whole widget, and on offer leaves the button to the caller.
    const bool isOnOffer = !isRunning && !WrapRepeatedTimerSystem::HasTimer(*boost.reappearTimer);
    if (!isOnOffer) ESAdCountBtn1System::SetActive(*view.ESAdCountBtn1, false);
    ESProgressBarSystem::SetActive(*view.ESProgressBar, false);
    view.EG_TimeInfoRectTransform.SetActive(isRunning);
    view.uiTransform->SetActive(isRunning || isOnOffer);
    return isOnOffer;
}

// Runs as the callback of the rewarded ad. The reward is claimed before the refresh, so the widget
// shows the new state.
void ClaimBoost(ESSideBarAd& self) {
    SideBarAdSystem::ClaimAdReward(*self.data);
    ADSdkWrapper::TrackCustomEvent(Config().TbDesignEventConfig.SideBarAd,
                                   {static_cast<int>(self.data->DocData().Type)});
    ESSideBarAdSystem::Refresh(self);
}

}  // namespace

void ESSideBarAd::Update() { ESSideBarAdSystem::RefreshTimeText(*this); }

namespace ESSideBarAdSystem {

void RegisterUIEvent(ESSideBarAd& self) {
    ESAdCountBtn1System::AddListener(*self.View().ESAdCountBtn1, Calling(OnAdDouble, self));
}

void ShowWindow(ESSideBarAd& self, Entity* context) {
    if (TakeContext(self.data, context)) Refresh(self);
}

// The count button is refreshed just when the boost is on offer, since ShowBoostState has hidden
// it otherwise.
void Refresh(ESSideBarAd& self) {
    if (self.data && ShowBoostState(self.View(), *self.data)) {
        ESAdCountBtn1System::Refresh(*self.View().ESAdCountBtn1, self.data->dailyTimes->times);
    }
}

void RefreshTimeText(ESSideBarAd& self) {
    if (self.data) WriteTimeLeft(*self.View().E_TimeTextText, *self.data->actionTimer);
}

// The tap itself grants nothing. ClaimBoost is handed over as the callback for the ad.
void OnAdDouble(ESSideBarAd& self) {
    if (self.data) ShowRewardedAd(self, self.data->adRewardEvent, Calling(ClaimBoost, self));
}

}  // namespace ESSideBarAdSystem

void ESSideBarSelectFeature::Update() { ESSideBarSelectFeatureSystem::RefreshTimeText(*this); }

namespace ESSideBarSelectFeatureSystem {

void RegisterUIEvent(ESSideBarSelectFeature& self) {
    ESAdCountBtn1System::AddListener(*self.View().ESAdCountBtn1, Calling(OnClick, self));
}

void ShowWindow(ESSideBarSelectFeature& self, Entity* context) {
    if (TakeContext(self.data, context)) Refresh(self);
}

// The result is ignored on purpose of the button: this runs on every money event, and showing the
// button here would undo the hiding in OnClick.
void Refresh(ESSideBarSelectFeature& self) {
    if (self.data) ShowBoostState(self.View(), *self.data);
}

// Shows the button again, called when the wait to reappear is over.
void RefreshESAdCountBtn1(ESSideBarSelectFeature& self) {
    ESAdCountBtn1System::SetActive(*self.View().ESAdCountBtn1, true);
}

void RefreshTimeText(ESSideBarSelectFeature& self) {
    if (self.data) WriteTimeLeft(*self.View().E_TimeTextText, *self.data->actionTimer);
}

// Opens the boost's window and hides the button, which stays hidden until RefreshESAdCountBtn1.
void OnClick(ESSideBarSelectFeature& self) {
    if (!self.data) return;
    self.data->isSpawn = false;
    Windows().ShowWindow<UISideBarSelectiveFeature>(self.data.Get()).Coroutine();
    ESAdCountBtn1System::SetActive(*self.View().ESAdCountBtn1, false);
}

}  // namespace ESSideBarSelectFeatureSystem

// Skips the text while no timer runs, as Refresh hides the widget then.
void ESFlyingObjectCountDown::Update() {
    if (data && data->actionTimer->hasTimer) ESFlyingObjectCountDownSystem::RefreshTimeText(*this);
}

namespace ESFlyingObjectCountDownSystem {

void ShowWindow(ESFlyingObjectCountDown& self, Entity* context) {
    if (TakeContext(self.data, context)) Refresh(self);
}

void Refresh(ESFlyingObjectCountDown& self) {
    if (self.data) self.SetRootActive(self.data->actionTimer->hasTimer);
}

void RefreshTimeText(ESFlyingObjectCountDown& self) {
    if (self.data) WriteTimeLeft(*self.View().E_TimeCountDownTextText, *self.data->actionTimer);
}

}  // namespace ESFlyingObjectCountDownSystem

// Gives back the instance that Load obtained.
void ESSideBarInformation::Destroy() { AssetManagementHelper::ReleaseInstance(DomainScene(), obj); }

namespace ESSideBarInformationSystem {

// The steps after the wait depend on each other: the view is built on the loaded object, and
// RegisterUIEvent needs the view to find the button.
KoVoid Load(ESSideBarInformation& self, SideBarInformation& offer, Handle<SceneObject> parent) {
    self.data = offer;
    self.obj = co_await AssetManagementHelper::InstantiateAsync(self.DomainScene(), offer.DocData().Path, parent);
    self.AddComponent<ESSideBarInformationViewComponent>(self.obj);
    RegisterUIEvent(self);
}

void RegisterUIEvent(ESSideBarInformation& self) { self.View().E_ButtonButton->onClick.Add(Calling(OnBtn, self)); }

void OnBtn(ESSideBarInformation& self) {
    Windows().ShowWindow<UISideBarInformation>(self.data.Get()).Coroutine();
    // Comes last because the offer is read from self.data above. Nothing may use self after this.
    self.Dispose();
}

}  // namespace ESSideBarInformationSystem
}  // namespace game

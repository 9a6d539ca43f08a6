/*
 * Runs a timed break that leads to an interstitial and pays out money. Refresh shows the reward
 * and starts the countdown, Update drains the progress bar and asks for the ad at the end, and
 * OnGet pays and closes. OnGet is reached from the button or through GetRestReward. The countdown
 * lives in isStart and countTime, which StopCountdown resets together.
 */
#include "ui/windows/rest/ui_rest.h"

#include "client/rich_text_helper.h"
#include "config/config.h"
#include "config/number_text.h"
#include "core/time/time_scale_component.h"
#include "features/ads/ad_component.h"
#include "features/ads/ad_sdk_wrapper.h"
#include "features/feature_parts.h"
#include "model/player/player_info.h"
#include "ui/kit/ad_interstitial_view.h"
#include "ui/windows/payout.h"

namespace game {
namespace {

// Worked out anew at each call, so the sum paid can differ from the one on display if income
// changed in between.
double Reward() { return IncomeOfSeconds(Config().TbAdConfig.HaveARestRewardValue); }

void StopCountdown(UIRest& self) {
    self.isStart = false;
    self.countTime = 0;
}

}  // namespace

void UIRest::Update() {
    if (!isStart) return;
    countTime += DomainScene().Require<TimeScaleComponent>().GetDeltaTime();
    // The bar runs from full to empty: 2 seconds into a break of 5 it stands at 1 - 2 / 5 = 0.6.
    View().E_ProgressBarImage->SetFillAmount(1 - countTime / duration);
    if (countTime < duration) return;

    // Stopped before the ad is requested, or the next frame would request it again. If no ad is
    // ready, the window simply stays open for the get button.
    StopCountdown(*this);
    View().E_OpenAdButtonButton.SetActive(false);
    UIRestSystem::OnOpenAd(*this);
}

namespace UIRestSystem {

void RegisterUIEvent(UIRest& self) {
    ESGetBtnSystem::AddListener(*self.View().ESGetBtnRest, Calling(OnGet, self));
    self.View().E_OpenAdButtonButton->onClick.Add(Calling(OnOpenAd, self));
}

void Refresh(UIRest& self) {
    auto& view = self.View();
    view.E_OpenAdButtonButton.SetActive(CanShowInterstitialAD(self));
    view.E_RestMoneyTextText->SetText(RichTextHelper::GetMoneyFormat(NumberUnitConversion::ToUnit(Reward())));
    // The setting is in milliseconds. Casting before dividing keeps the fraction: 2500 gives 2.5,
    // not 2.
    self.duration = static_cast<float>(Config().TbAdConfig.HaveARestDuration) / 1000;
    // countTime is not reset here; it relies on StopCountdown having cleared it at the last hide.
    self.isStart = true;
}

bool CanShowInterstitialAD(const UIRest& /*self*/) { return ADSdkWrapper::IsInterstitialADReady(); }

void OnOpenAd(UIRest& self) {
    if (!CanShowInterstitialAD(self)) return;
    AdInterstitialViewComponentSystem::RealShowInterstitial(AdsOf(self).Require<AdInterstitialViewComponent>());
}

void OnGet(UIRest& self) {
    // The button and the end of an ad can both arrive here. The first closes the window, so the
    // second pays nothing.
    if (!WindowOf(self).IsOpen()) return;
    PlayerOf(self).AddMoney(Reward());
    ShowMoneyPaid(self.DomainScene(), *self.View().ESGetBtnRest->View().uiTransform);
    OnClose(self);
}

void OnClose(UIRest& self) {
    StopCountdown(self);
    Windows().HideWindow<UIRest>();
}

}  // namespace UIRestSystem

void GetRestReward() {
    if (UIRest* rest = Windows().GetWindow<UIRest>()) UIRestSystem::OnGet(*rest);
}

IAUIEventHandler UIRestEventHandler() {
    return WindowHandler<UIRest>{
        .layer = UIWindowType::PopUp,
        .registerUIEvent = UIRestSystem::RegisterUIEvent,
        .show = [](UIRest& self, Entity*) { UIRestSystem::Refresh(self); },
        .hide = StopCountdown,
    };
}

}  // namespace game

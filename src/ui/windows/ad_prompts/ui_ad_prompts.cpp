/*
 * Runs two notices that close themselves after an unscaled wait. The interstitial one reads its
 * length from the ad view component, drains a bar over the same time and can be called off through
 * a token. The other waits a fixed time and has no token.
 */
#include "ui/windows/ad_prompts/ui_ad_prompts.h"

#include "core/tasks/ko_task_helper.h"
#include "core/time/time_scale_component.h"
#include "engine/animation/tween.h"
#include "features/ads/ad_component.h"
#include "ui/kit/ad_interstitial_view.h"

namespace game {
namespace {

constexpr std::int64_t kNotReadyMilliseconds = 2000;

}  // namespace

KoVoid UIAdInterstitialTipSystem::ShowTip(UIAdInterstitialTip& self) {
    const std::int64_t duration = AdsOf(self).Require<AdInterstitialViewComponent>().uiTipDuration;
    Image& bar = *self.View().E_ProgressImage;
    bar.SetFillAmount(1);
    // The wait takes milliseconds and the tween seconds, so 2500 becomes 2.5; casting before the
    // division keeps the half.
    engine::tween::Fill(bar.Object(), 0, static_cast<float>(duration) / 1000).SetEase(engine::Ease::Linear);

    const auto token = self.cancellationToken = KoCancellationToken::Create();
    // Kept in a local as well, because a later show overwrites the member and this run must test
    // its own token.
    co_await WaitUnscaled(duration, token);
    // The widget may have been disposed of, or the notice hidden, during the wait; in either case
    // there is nothing left for this run to hide.
    if (!self.IsDisposed() && !KoTaskHelper::IsCancel(token)) Windows().HideWindow<UIAdInterstitialTip>();
}

void UIAdInterstitialTipSystem::HideWindow(UIAdInterstitialTip& self) {
    self.cancellationToken.Cancel();
    engine::tween::Kill(self.View().E_ProgressImage->Object());
}

IAUIEventHandler UIAdInterstitialTipEventHandler() {
    return WindowHandler<UIAdInterstitialTip>{
        .show = [](UIAdInterstitialTip& self, Entity*) { UIAdInterstitialTipSystem::ShowTip(self); },
        .hide = UIAdInterstitialTipSystem::HideWindow,
    };
}

KoVoid UIAdNotReadySystem::Show(UIAdNotReady& self) {
    co_await WaitUnscaled(kNotReadyMilliseconds);
    if (!self.IsDisposed()) Windows().HideWindow<UIAdNotReady>();
}

IAUIEventHandler UIAdNotReadyEventHandler() {
    return WindowHandler<UIAdNotReady>{
        .layer = UIWindowType::Other,
        .show = [](UIAdNotReady& self, Entity*) { UIAdNotReadySystem::Show(self); },
    };
}

}  // namespace game

/*
 * Brings the decline button in late and, on a tap, hides the window and counts the declined offer.
 * ShowWindow stores the window's id and starts the fade without waiting for it. The tap itself is
 * wired up separately, in RegisterUIEvent.
 */
#include "ui/kit/widgets/no_thanks_button.h"

#include "client/tween_wrap.h"
#include "core/time/timer_component.h"
#include "features/ads/ad_component.h"
#include "ui/kit/ui_component.h"

namespace game {

KoVoid UITweenHelper::FadeNoInteractiveButton(Handle<Button> button) {
    constexpr std::int64_t kHiddenMilliseconds = 2000;
    constexpr float kFadeSeconds = 0.5f;

    // Comes before SetActive, since the object is active but invisible during the wait and must
    // not take taps. They are accepted after about 2.5 seconds: 2000 ms and then the 0.5 s fade.
    button->interactable = false;
    button->Object().SetActive(true);
    button->TargetGraphic().color = engine::Color::FromRgb(0xD38F69, 0);
    co_await TimerComponent::Instance().WaitAsync(kHiddenMilliseconds);
    // The button can disappear during a wait, so the handle is tested after each one.
    if (!button) co_return;
    co_await TweenWrap::DoFadeWrap(button->TargetGraphic(), 1, kFadeSeconds);
    if (button) button->interactable = true;
}

namespace ESNoThanksBtnSystem {

void RegisterUIEvent(ESNoThanksBtn& self) { self.View().E_ButtonButton->onClick.Add(Calling(OnClose, self)); }

void ShowWindow(ESNoThanksBtn& self, Entity* context) {
    if (const auto* window = dynamic_cast<UIWindow*>(context)) self.windowId = window->WindowId;
    UITweenHelper::FadeNoInteractiveButton(self.View().E_ButtonButton);
}

void OnClose(ESNoThanksBtn& self) {
    Windows().HideWindow(self.windowId);
    CountDeclinedOffer(self);
}

}  // namespace ESNoThanksBtnSystem
}  // namespace game

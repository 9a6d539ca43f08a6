/*
 * Turns a held press into a repeated action. A pointer down starts a wait, ArmAfter raises the
 * flags when it ends, and OnUpdate fires the action and starts the next wait. All the waits of one
 * press share a token, which EndPress cancels.
 */
#include "ui/kit/ui_button.h"

#include "core/time/timer_component.h"
#include "engine/assets/fields.h"

namespace game {

void UIButton::Read(engine::Fields& fields) {
    Button::Read(fields);
    fields("longPressTime", longPressTime);
    fields("longPressActionTime", longPressActionTime);
}

void UIButton::OnPointerDown(const engine::PointerEvent& event) {
    Button::OnPointerDown(event);
    // Ends any earlier press first, so that two chains of waits never run at once.
    EndPress();
    longPressCancelToken_ = KoCancellationToken::Create();
    ArmAfter(*this, longPressTime, longPressCancelToken_);
}

void UIButton::OnPointerUp(const engine::PointerEvent& event) {
    Button::OnPointerUp(event);
    EndPress();
}

void UIButton::OnPointerExit(const engine::PointerEvent& event) {
    Button::OnPointerExit(event);
    EndPress();
}

void UIButton::OnDisable() {
    Button::OnDisable();
    EndPress();
}

void UIButton::OnUpdate(float /*deltaTime*/) {
    // While input is refused the armed flag stays set, so a press still held fires once input is
    // accepted again.
    if (!isLongPress_ || !isLongPressAction_ || longPressAction_.Empty() || !AcceptsInput()) return;
    isLongPressAction_ = false;
    // Before the actions, any of which may end the press.
    ArmAfter(*this, longPressActionTime, longPressCancelToken_);
    longPressAction_.Emit();
}

KoVoid UIButton::ArmAfter(engine::Handle<UIButton> self, int milliseconds, KoCancellationToken press) {
    co_await TimerComponent::Instance().WaitAsync(milliseconds, press);
    // The button may be gone or the press over by the time the wait returns, so both are tested.
    if (self && !press.IsDispose()) self->isLongPress_ = self->isLongPressAction_ = true;
}

void UIButton::EndPress() {
    isLongPress_ = false;
    longPressCancelToken_.Cancel();
}

}  // namespace game

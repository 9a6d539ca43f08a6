/*
 * Draws a press as a damped spring: pointer events set only whether the button is held, and
 * OnLateUpdate moves the depth towards 1 or 0 and scales the object by it. Clicks take a separate
 * path through Click, which asks again whether input is accepted.
 */
#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

constexpr float kStiffness = 900;
constexpr float kDamping = 26;
constexpr float kLongestSpringStep = 1.0f / 60;  // The spring is unstable over long steps.
constexpr float kDepthAtTouch = 0.6f;            // So that even a tap within one frame shows.
constexpr float kAtRest = 0.01f;

}  // namespace

void Button::Read(Fields& fields) {
    fields("squash", squash_);
    fields("interactable", interactable);
    fields("disabledTint", disabledTint_);
}

void Button::Apply(DrawState& state) const {
    if (!interactable) state.tint = state.tint * disabledTint_;
}

bool Button::AcceptsInput() const { return IsRunning() && interactable && GroupsAllowInteraction(Object()); }

void Button::Click() {
    if (!AcceptsInput()) return;
    OnClicked();
    onClick.Emit();
}

void Button::OnCreate() {
    MakeTouchable(Object());
    // Only an object still on the default layer is moved, so a layer chosen elsewhere is kept.
    if (Object().Layer() == kDefaultLayer) Object().SetLayer(kInterfaceLayer);
}

void Button::OnDisable() {
    held_ = false;
    speed_ = 0;
    if (std::exchange(depth_, 0) != 0) Object().SetScaleFactor(1);
}

void Button::Hold(bool held) {
    held_ = held && squash_ != 0;
    if (held_) depth_ = std::max(depth_, kDepthAtTouch);
}

void Button::OnLateUpdate(float deltaTime) {
    const float target = held_ ? 1 : 0;
    if (depth_ == target && speed_ == 0) return;

    const float step = std::min(deltaTime, kLongestSpringStep);
    // The new speed is used for the depth at once. From depth 0.6 at rest, held for 1/60 s, speed
    // becomes 6 and depth 0.7.
    speed_ += ((target - depth_) * kStiffness - speed_ * kDamping) * step;
    depth_ += speed_ * step;
    // Snapping to the target lets the early return above stop the work on later frames.
    if (std::abs(target - depth_) < kAtRest && std::abs(speed_) < kAtRest * kDamping) {
        depth_ = target;
        speed_ = 0;
    }
    Object().SetScaleFactor(1 - squash_ * depth_);
}

}  // namespace engine

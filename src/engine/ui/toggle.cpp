/*
 * Holds an on or off state, shows it by switching two objects, and moves an optional knob during
 * updates.
 */
#include "engine/ui/toggle.h"

#include "engine/assets/fields.h"

namespace engine {
namespace {

constexpr float kSlideSeconds = 0.1f;

}  // namespace

void Toggle::Read(Fields& fields) {
    fields("on", isOn_);
    fields("whenOn", whenOn_);
    fields("whenOff", whenOff_);
    fields("knob", knob_);
    fields("travel", travel_);
    Button::Read(fields);
}

void Toggle::SetOn(bool on) {
    // Returning when nothing changes lets a handler of onValueChanged set the same value without a
    // loop.
    if (std::exchange(isOn_, on) == on) return;
    ShowState();
    onValueChanged.Emit(on);
}

void Toggle::OnEnable() {
    knobPlaced_ = false;
    ShowState();
}

void Toggle::ShowState() {
    if (whenOn_) whenOn_->SetActive(isOn_);
    if (whenOff_) whenOff_->SetActive(!isOn_);
}

void Toggle::OnUpdate(float deltaTime) {
    if (!knob_) return;
    const Vec3 from = knob_->LocalPosition();
    const Vec3 to{isOn_ ? travel_ : -travel_, from.y, from.z};
    // A window sets its toggles as it opens; those changes are not slid.
    const bool slides = std::exchange(knobPlaced_, true);
    // The full way takes kSlideSeconds: with a travel of 40, a frame of 0.02 seconds moves the
    // knob 16 of 80.
    if (from != to)
        knob_->SetLocalPosition(slides ? MoveTowards(from, to, 2 * travel_ * deltaTime / kSlideSeconds) : to);
}

}  // namespace engine

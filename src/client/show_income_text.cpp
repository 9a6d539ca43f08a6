/*
 * Gathers the tweens under its object once, at creation, then restarts or rewinds that same set
 * together.
 */
#include "client/show_income_text.h"

#include <algorithm>

#include "core/time/time_scale_component.h"
#include "engine/animation/tween_animation.h"
#include "engine/scene/scene_object.h"

namespace game {

void ShowIncomeText::OnCreate() {
    tweens_ = Object().GetAllInChildren<engine::TweenAnimation>();
    // Tweens run side by side, so the latest end counts: 0.2 + 0.5 and 0 + 0.6 seconds give 0.7.
    for (const auto& tween : tweens_) duration_ = std::max(duration_, tween->Delay() + tween->Duration());
}

void ShowIncomeText::ReStart() {
    for (const auto& tween : tweens_) tween->Restart();
}

void ShowIncomeText::ReWind() {
    for (const auto& tween : tweens_) {
        if (tween) tween->Rewind();
    }
}

std::int64_t ShowIncomeText::GetLDuration() const { return ToMilliseconds(duration_); }

}  // namespace game

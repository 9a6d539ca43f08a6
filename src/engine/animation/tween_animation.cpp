#include "engine/animation/tween_animation.h"

#include <cmath>

#include "engine/assets/fields.h"

namespace engine {

void TweenAnimation::Read(Fields& fields) {
    player_.Read(fields, Object());
    fields("auto", automatic_);
    fields("scatter", scattered_);
}

void TweenAnimation::Restart() {
    playing_ = true;
    if (IsRunning()) player_.Seek(0);
}

void TweenAnimation::Rewind() {
    playing_ = false;
    if (IsRunning()) player_.Seek(0);
}

void TweenAnimation::OnEnable() {
    if (automatic_ || playing_) Restart();
}

void TweenAnimation::OnDisable() {
    playing_ = false;
    player_.Restore();
}

// Copies of one loop would sway in step; where each stands tells them apart, and does so the same way in every run.
void TweenAnimation::OnStart() {
    if (!scattered_ || !playing_) return;
    const float place = Dot(Object().Position().XY(), {0.7549f, 0.5698f});
    player_.Seek(Delay() + 2 * Duration() * (place - std::floor(place)));
}

void TweenAnimation::OnUpdate(float deltaTime) {
    if (!playing_) return;
    player_.Advance(deltaTime);
    if (player_.IsOver()) playing_ = false;
}

}  // namespace engine

/*
 * Starts tweens and steers them afterwards through handles. Each starter fills in a Tween and
 * passes it to the engine's Tweens, which gives back a handle that holds just an id. The handle
 * looks that id up again on every call, so it never keeps a pointer to a tween that may have moved
 * or gone.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using Kind = Tween::Kind;

Tweens& Running() { return Engine::Current().GetTweens(); }

// A handle may well outlive the engine.
Tween* Find(std::uint64_t id) { return Engine::Exists() ? Running().Find(id) : nullptr; }

TweenHandle StartLookTween(Kind kind, Channel channel, SceneObject& object, float to, float seconds) {
    const LookValue look(object, channel);
    // Checked at the start, so the caller gets the exception rather than a later frame.
    if (!look) throw std::invalid_argument(object.Path() + " has nothing to fade or fill");
    return Running().Start({.kind = kind, .target = object, .to = {to, 0}, .seconds = seconds, .look = look});
}

}  // namespace

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (Tween* tween = Find(id_)) tween->ease = ease;
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    // Update skips a tween while its clock is below zero, so a delay of 0.5 starts it at -0.5. On
    // a tween already under way this sets the clock back but keeps the start value it took.
    if (Tween* tween = Find(id_)) tween->elapsed = -seconds;
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> action) const {
    // Replaces an action set earlier.
    if (Tween* tween = Find(id_)) tween->onComplete = std::move(action);
    return *this;
}

void TweenHandle::Kill() const {
    if (Tween* tween = Find(id_)) tween->Kill();
}

// Already false inside the tween's own completion action, since Update clears the target first.
bool TweenHandle::IsActive() const { return Find(id_) != nullptr; }

namespace tween {

TweenHandle Move(SceneObject& object, Vec3 worldPosition, float seconds) {
    return Running().Start({Kind::Move, object, worldPosition, seconds});
}

TweenHandle MoveBy(SceneObject& object, Vec3 worldOffset, float seconds) {
    // The offset travels in `to` until Tweens::Begin adds the start position to it.
    return Running().Start({Kind::MoveBy, object, worldOffset, seconds});
}

TweenHandle LocalMove(SceneObject& object, Vec3 localPosition, float seconds) {
    return Running().Start({Kind::LocalMove, object, localPosition, seconds});
}

TweenHandle LocalPath(SceneObject& object, std::vector<Vec3> waypoints, float seconds) {
    return Running().Start(
        {.kind = Kind::LocalPath, .target = object, .seconds = seconds, .waypoints = std::move(waypoints)});
}

TweenHandle Scale(SceneObject& object, Vec3 localScale, float seconds) {
    return Running().Start({Kind::Scale, object, localScale, seconds});
}

TweenHandle PunchScale(SceneObject& object, Vec3 amount, float seconds, int vibrato, float elasticity) {
    // The curve is made for this length because it is sampled in seconds, not in shares of the
    // whole.
    return Running().Start({.kind = Kind::Punch,
                            .target = object,
                            .to = amount,
                            .seconds = seconds,
                            .punch = Curve::Punch(seconds, vibrato, elasticity)});
}

TweenHandle Rotate(SceneObject& object, float degrees, float seconds) {
    // Single numbers travel in x.
    return Running().Start({Kind::Rotate, object, {degrees, 0}, seconds});
}

TweenHandle Fade(SceneObject& object, float alpha, float seconds) {
    return StartLookTween(Kind::Fade, Channel::Alpha, object, alpha, seconds);
}

TweenHandle Fill(SceneObject& object, float amount, float seconds) {
    return StartLookTween(Kind::Fill, Channel::Fill, object, amount, seconds);
}

void Kill(const SceneObject& object) { Running().Kill(object, false); }

void KillWithin(const SceneObject& root) { Running().Kill(root, true); }

}  // namespace tween
}  // namespace engine

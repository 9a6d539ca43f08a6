// Tweens started from code:  tween::Move(icon, target, 0.7f).SetEase(Ease::Linear).OnComplete(...);
//
// A tween runs on the engine's frame time, after the behaviours' updates, whether or not its object is active. It
// takes its start value at its first step, eases with OutQuad unless told otherwise, and dies with its object.
// A newer tween of the same thing takes the object over; the older one still completes on time.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/geometry.h"

namespace engine {

class SceneObject;

// Names one tween. Once that has completed or been killed, every call does nothing.
class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetDelay(float seconds) const;
    // Not called for a tween that is killed, or whose object is destroyed.
    TweenHandle OnComplete(std::function<void()> action) const;

    // Leaves the object as it is, except that a punch gives the scale back.
    void Kill() const;
    [[nodiscard]] bool IsActive() const;

private:
    friend class Tweens;
    explicit TweenHandle(std::uint64_t id) : id_(id) {}

    std::uint64_t id_ = 0;
};

namespace tween {

TweenHandle Move(SceneObject& object, Vec3 worldPosition, float seconds);
TweenHandle MoveBy(SceneObject& object, Vec3 worldOffset, float seconds);
TweenHandle LocalMove(SceneObject& object, Vec3 localPosition, float seconds);
// From where it is through the local `waypoints`, along a Catmull-Rom curve.
TweenHandle LocalPath(SceneObject& object, std::vector<Vec3> waypoints, float seconds);
TweenHandle Scale(SceneObject& object, Vec3 localScale, float seconds);
// Adds `amount` to the scale and swings back, `vibrato` times a second. Punches that overlap do not add up.
TweenHandle PunchScale(SceneObject& object, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);
// To that world rotation, the shorter way round.
TweenHandle Rotate(SceneObject& object, float degrees, float seconds);
// The alpha of its canvas group, or else of its image, text or sprite. Both throw if it has nothing of the kind.
TweenHandle Fade(SceneObject& object, float alpha, float seconds);
TweenHandle Fill(SceneObject& object, float amount, float seconds);

// Kills the object's own tweens.
void Kill(const SceneObject& object);
// Kills those of its descendants too: for an object on its way back to a pool.
void KillWithin(const SceneObject& root);

}  // namespace tween
}  // namespace engine

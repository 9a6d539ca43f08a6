/*
 * Steps the running tweens and writes their values to their objects. Start appends with a growing
 * id, so the list stays sorted for Find. The first step after any delay calls Begin, which takes
 * the start value and overtakes older tweens of the same thing; those go on counting time but show
 * nothing. A null target marks a tween as dead, and only the end of Update erases it, so indices
 * hold until then.
 */
#include "engine/animation/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using Kind = Tween::Kind;

// Frame times do not add up exactly; without this a tween could end a frame after a wait of the same length.
constexpr float kTimeTolerance = 1e-4f;

// Tweens with the same answer change the same thing.
Kind Subject(Kind kind) {
    // Relies on the enum listing the kinds that move an object first, up to LocalPath.
    if (kind <= Kind::LocalPath) return Kind::Move;
    return kind == Kind::Punch ? Kind::Scale : kind;
}

Vec3 CurrentValue(const Tween& tween) {
    const SceneObject& object = *tween.target;
    switch (tween.kind) {
        case Kind::Move:
        case Kind::MoveBy:
            return object.Position();
        case Kind::LocalMove:
        case Kind::LocalPath:
            return object.LocalPosition();
        case Kind::Scale:
        case Kind::Punch:
            return object.LocalScale();
        case Kind::Rotate:
            return {object.Rotation(), 0};
        case Kind::Fade:
        case Kind::Fill:
            break;
    }
    return {tween.look.Get(), 0};
}

void Show(const Tween& tween, float progress) {
    SceneObject& object = *tween.target;
    const float share = Eased(tween.ease, progress);
    // The last step uses the target itself, so neither rounding nor the ease can miss it.
    const Vec3 value = progress >= 1 ? tween.to : Lerp(*tween.from, tween.to, share);
    switch (tween.kind) {
        case Kind::Move:
        case Kind::MoveBy:
            return object.SetPosition(value);
        case Kind::LocalMove:
            return object.SetLocalPosition(value);
        case Kind::LocalPath:
            return object.SetLocalPosition(tween.path.At(share));
        case Kind::Scale:
            return object.SetLocalScale(value);
        case Kind::Punch:
            // The ease is not used here; the punch curve has its own shape.
            return object.SetLocalScale(*tween.from + tween.to * tween.punch.At(progress * tween.seconds));
        case Kind::Rotate:
            return object.SetRotation(value.x);
        case Kind::Fade:
        case Kind::Fill:
            return tween.look.Set(value.x);
    }
}

void ReleaseTarget(Tween& tween) {
    // A punch not yet begun has changed nothing, and an overtaken one has already given the scale
    // back.
    if (tween.kind == Kind::Punch && tween.target && tween.from && !tween.overtaken) {
        tween.target->SetLocalScale(*tween.from);
    }
    tween.overtaken = true;
}

}  // namespace

void Tween::Kill() {
    ReleaseTarget(*this);
    target = nullptr;
}

TweenHandle Tweens::Start(Tween tween) {
    tween.id = ++lastId_;
    tweens_.push_back(std::move(tween));
    return TweenHandle(lastId_);
}

// The pointer holds only until the list next changes, as Start may move the tweens.
Tween* Tweens::Find(std::uint64_t id) {
    const auto found = std::ranges::lower_bound(tweens_, id, {}, &Tween::id);
    return found != tweens_.end() && found->id == id && found->target ? &*found : nullptr;
}

// Marks without erasing, so a completion action may call it while Update walks the list.
void Tweens::Kill(const SceneObject& object, bool withDescendants) {
    for (Tween& tween : tweens_) {
        const SceneObject* target = tween.target.Get();
        if (target == &object || (withDescendants && target && target->IsWithin(object))) tween.Kill();
    }
}

void Tweens::Begin(Tween& tween) {
    // The new tween has no start value yet, so it skips itself. This must come before
    // CurrentValue: if an older punch shows 1.3 over a scale of 1, the 1 is put back first and the
    // new tween starts from that.
    for (Tween& other : tweens_) {
        if (other.from && other.target == tween.target && Subject(other.kind) == Subject(tween.kind)) {
            ReleaseTarget(other);
        }
    }
    const Vec3 from = CurrentValue(tween);
    tween.from = from;
    if (tween.kind == Kind::MoveBy) tween.to += from;
    // From 350 to 10 the difference is -340, whose remainder is 20, so the turn runs up to 370 and
    // not back through 180.
    if (tween.kind == Kind::Rotate) tween.to.x = from.x + std::remainder(tween.to.x - from.x, 360.0f);
    if (tween.kind == Kind::LocalPath) {
        // Spline needs a point, and a path that already begins here should not get it twice.
        if (tween.waypoints.empty() || tween.waypoints.front() != from) {
            tween.waypoints.insert(tween.waypoints.begin(), from);
        }
        tween.path = Spline(std::move(tween.waypoints));
    }
}

// By index, since a completion may start more tweens. Those take their first step in the next frame.
void Tweens::Update(float deltaTime) {
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        Tween& tween = tweens_[i];
        if (!tween.target) continue;
        tween.elapsed += deltaTime;
        if (tween.elapsed < 0) continue;
        if (!tween.from) Begin(tween);

        // A length of zero completes at once, which also keeps it out of the division below.
        const bool complete = !(tween.elapsed + kTimeTolerance < tween.seconds);
        if (!tween.overtaken) Show(tween, complete ? 1 : tween.elapsed / tween.seconds);
        if (!complete) continue;
        // Cleared, and the action moved out, before the call: the action may start a tween, which
        // can move the list and leave `tween` dangling.
        tween.target = nullptr;
        if (const auto onComplete = std::move(tween.onComplete)) Guarded(onComplete);
    }
    std::erase_if(tweens_, [](const Tween& tween) { return !tween.target; });
}

}  // namespace engine

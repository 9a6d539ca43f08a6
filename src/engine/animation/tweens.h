// The running tweens, stepped by the engine. Game code needs only tween.h.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/look.h"
#include "engine/animation/spline.h"
#include "engine/animation/tween.h"

namespace engine {

struct Tween {
    enum class Kind : std::uint8_t { Move, MoveBy, LocalMove, LocalPath, Scale, Punch, Rotate, Fade, Fill };

    Kind kind;
    Handle<SceneObject> target;  // Emptied to kill it.
    Vec3 to;                     // A lone number is in x.
    float seconds;
    Ease ease = Ease::OutQuad;
    LookValue look;
    std::vector<Vec3> waypoints;
    Curve punch;
    std::function<void()> onComplete;

    std::uint64_t id = 0;
    float elapsed = 0;         // Negative during its delay.
    std::optional<Vec3> from;  // Set at its first step.
    Spline path;
    bool overtaken = false;

    void Kill();
};

class Tweens {
public:
    TweenHandle Start(Tween tween);
    // Null once it is over. Good until the next Start or Update.
    [[nodiscard]] Tween* Find(std::uint64_t id);
    void Kill(const SceneObject& object, bool withDescendants);
    void Update(float deltaTime);
    // Lets go of the completions, and of whatever they hold.
    void Clear() { std::vector<Tween>().swap(tweens_); }

private:
    void Begin(Tween& tween);

    std::vector<Tween> tweens_;  // By ascending id.
    std::uint64_t lastId_ = 0;
};

}  // namespace engine

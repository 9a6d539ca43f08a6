// A gift in the air: it flies in, hovers from side to side in front of the world, and leaves unless it is tapped.
#pragma once

#include <string>
#include <vector>

#include "core/entity/entity.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"
#include "engine/animation/tween.h"

namespace game {

struct FlyingObject;

// A component of a FlyingObject. It keeps its object from one appearance to the next.
struct FlyingObjectView final : Entity {
    static constexpr float kDepth = 12;

    void Update();
    void Destroy();

    Handle<SceneObject> TemplateObjTransform;
    Handle<SceneObject> ParentTransform;  // the pan, so that the gift keeps its place on screen

    // Seconds.
    float AnimTime = 4;
    float WaitTime = 3;  // the fraction is dropped
    float RewardDisappearTime = 15;
    double StartTime = 0;

    Vec3 SpawnPos{0.8f, -25, kDepth};  // the way in, in the world; the way out, on the pan
    Vec3 RepeatPos = SpawnPos;
    Vec3 EndPos{0, 0, kDepth};  // where it waits before it leaves
    std::vector<Vec3> PosList{{-7, 15, kDepth}, {7, 15, kDepth},  {7, 0, kDepth},
                              {-7, 0, kDepth},  {7, -13, kDepth}, {-7, -13, kDepth}};
    int RandomIndex = 99;  // of RepeatPos in PosList; none yet
    int Dir = 1;           // the side on which it would leave

    engine::TweenHandle MoveTw;
    engine::TweenHandle RepeatTw;
    bool IsRecycle = true;  // false only while it hovers untapped
};

namespace FlyingObjectViewSystem {

KoTask<> Load(FlyingObjectView& self, std::string templatePath);
// Only for a hidden gift.
void Appear(FlyingObjectView& self);
void Reset(FlyingObjectView& self);

// Picks another anchor, in another column.
void RandomPos(FlyingObjectView& self);
// One hover flight; and the pause before the next.
void RepeatMove(FlyingObjectView& self);
KoVoid CoRepeatMove(FlyingObjectView& self);
// A slight zigzag at about the height of `start`, whose last point is `end`.
[[nodiscard]] std::vector<Vec3> GetMovePath(Vec3 start, Vec3 end, int pointCount);
[[nodiscard]] float GetRandomLength(int pointIndex);

// Time is up: it gathers in the middle, pauses and flies off.
KoVoid Recycle(FlyingObjectView& self);
void RecycleMove(FlyingObjectView& self);

void OnFlyButton(FlyingObjectView& self);
void Hide(FlyingObjectView& self);
void StopAnim(FlyingObjectView& self);

// Replaces the anchors with six points of the world as the camera sees it now.
void SetPoints(FlyingObjectView& self);

// The two FlyingObjectViewHooks.
KoTask<> LoadFor(FlyingObject& gift);
void AppearFor(FlyingObject& gift);

}  // namespace FlyingObjectViewSystem
}  // namespace game

/*
 * Flies a gift in, back and forth, and out again. Load creates the object hidden under the
 * camera's pan; Appear places it and starts the entry flight, whose completion leads into
 * RepeatMove and CoRepeatMove, which call each other in turn. Update ends this when the time is
 * up: Recycle gathers the gift in the middle, RecycleMove flies it off, and FinishLeaving hides it
 * and starts the wait for its return. A tap hides it and opens the gift window instead. IsRecycle
 * is the shared switch that stops hovering and keeps Update from acting twice.
 */
#include "view/flying_object_view.h"

#include <cmath>

#include "client/camera_view.h"
#include "config/config.h"
#include "core/assets/asset_management_helper.h"
#include "core/time/time_scale_component.h"
#include "core/util/random_generator.h"
#include "engine/draw/camera.h"
#include "features/gifts/flying_object.h"
#include "ui/kit/controls.h"
#include "ui/kit/ui_component.h"

namespace game {

struct UIFlyingObjectGift;

namespace {

constexpr float kEntrySeconds = 2;
constexpr float kGatherSeconds = 1;
constexpr int kPathPoints = 5;
constexpr float kPathHeightFactor = 1.2f;

double Now() { return engine::Engine::Current().Time(); }

KoTask<> Pause(const FlyingObjectView& self) {
    // A WaitTime of 3.7 pauses for 3000 milliseconds, and one that is not finite does not pause at
    // all.
    return WaitUnscaled(engine::IsFinite(self.WaitTime) ? ToMilliseconds(std::trunc(self.WaitTime)) : 0);
}

engine::TweenHandle FlyTo(const FlyingObjectView& self, Vec3 end) {
    SceneObject& object = *self.TemplateObjTransform;
    // The path begins at the object's present local position, so flights join up wherever the last
    // one ended.
    auto path = FlyingObjectViewSystem::GetMovePath(object.LocalPosition(), end, kPathPoints);
    return engine::tween::LocalPath(object, std::move(path), self.AnimTime).SetEase(engine::Ease::InOutQuad);
}

void FinishLeaving(FlyingObjectView& self) {
    FlyingObjectViewSystem::Hide(self);
    FlyingObjectComponentSystem::StartReappear(self.RequireParent().RequireParent<FlyingObjectComponent>());
}

}  // namespace

void FlyingObjectView::Update() {
    // IsRecycle starts out true, which keeps this idle until Reset has set StartTime.
    if (IsRecycle || Now() - StartTime < RewardDisappearTime) return;
    // Set before Recycle is called, so the following frames do not start it again.
    IsRecycle = true;
    FlyingObjectViewSystem::Recycle(*this);
}

void FlyingObjectView::Destroy() { AssetManagementHelper::ReleaseInstance(DomainScene(), TemplateObjTransform); }

namespace FlyingObjectViewSystem {

KoTask<> Load(FlyingObjectView& self, std::string templatePath) {
    self.ParentTransform = CameraPan(self).Object();
    self.TemplateObjTransform =
        co_await AssetManagementHelper::InstantiateAsync(self.DomainScene(), templatePath, self.ParentTransform);

    const auto& common = Config().TbCommonConfig;
    self.AnimTime = common.FlyingObjectMoveDuration;
    self.WaitTime = common.FlyingObjectWaitTime;
    self.RewardDisappearTime = common.FlyingObjectTotalTime;

    // A prefab without a button still flies, but cannot be tapped.
    if (const auto button = self.TemplateObjTransform->GetInChildren<Button>()) {
        button->onClick.Add(Calling(OnFlyButton, self));
    }
    self.TemplateObjTransform->SetActive(false);
}

void Appear(FlyingObjectView& self) {
    // A world position, while the flights that follow are local to the pan. It is set before the
    // object is shown, so the gift does not flash up at its old place.
    self.TemplateObjTransform->SetPosition(self.SpawnPos);
    self.TemplateObjTransform->SetActive(true);
    Reset(self);
}

void Reset(FlyingObjectView& self) {
    RandomPos(self);
    self.IsRecycle = false;
    self.StartTime = Now();
    self.Dir = 1;
    self.MoveTw = engine::tween::LocalMove(*self.TemplateObjTransform, self.RepeatPos, kEntrySeconds)
                      .SetEase(engine::Ease::InOutQuad)
                      .OnComplete(Calling(RepeatMove, self));
}

void RandomPos(FlyingObjectView& self) {
    int index = 0;
    // Draws until both the index and the column differ. From (7, 15) among the default anchors,
    // only the three with x = -7 pass. PosList must therefore span at least two columns, or the
    // loop would not end. The starting index of 99 matches no default anchor.
    do {
        index = RandomGenerator::RandomNumber(0, static_cast<int>(self.PosList.size()));
    } while (index == self.RandomIndex || self.PosList[index].x == self.RepeatPos.x);
    self.RandomIndex = index;
    self.RepeatPos = self.PosList[index];
}

void RepeatMove(FlyingObjectView& self) {
    RandomPos(self);
    // Flipped with each hover flight, so the exit side depends on how many there have been.
    self.Dir = -self.Dir;
    self.RepeatTw = FlyTo(self, self.RepeatPos).OnComplete(Calling(CoRepeatMove, self));
}

KoVoid CoRepeatMove(FlyingObjectView& self) {
    co_await Pause(self);
    // The view may have been disposed during the pause.
    if (self.IsDisposed()) co_return;
    // Time may have run out, or the gift been tapped, during the pause; no further flight may
    // start then.
    self.IsRecycle ? StopAnim(self) : RepeatMove(self);
}

std::vector<Vec3> GetMovePath(Vec3 start, Vec3 end, int pointCount) {
    // From (-7, 10) to (7, 0) with 5 points, the height is 12 and the step 14 / 5 = 2.8. The
    // points lie at x = -7, -4.2, -1.4, 1.4 and 4.2, and the last is then replaced by the end,
    // which makes the final leg twice as long.
    const float height = start.y * kPathHeightFactor;
    const float step = (end.x - start.x) / static_cast<float>(pointCount);
    std::vector<Vec3> path{{start.x, height, start.z}};
    for (int i = 1; i < pointCount; ++i) {
        path.emplace_back(path.back().x + step, height + GetRandomLength(i), FlyingObjectView::kDepth);
    }
    path.back() = end;
    return path;
}

float GetRandomLength(int pointIndex) {
    const float length = engine::Lerp(0.05f, 0.15f, RandomGenerator::RandFloat01());
    // Odd points lie above the path's height and even ones below, which gives the zigzag.
    return pointIndex % 2 != 0 ? length : -length;
}

KoVoid Recycle(FlyingObjectView& self) {
    // The hover flight has to end first, or two tweens would move the same object.
    StopAnim(self);
    engine::tween::LocalMove(*self.TemplateObjTransform, self.EndPos, kGatherSeconds);
    // The pause runs alongside the gathering flight, not after it: a WaitTime of 3 leaves about 2
    // seconds at rest.
    co_await Pause(self);
    if (!self.IsDisposed()) RecycleMove(self);
}

void RecycleMove(FlyingObjectView& self) {
    // With the default SpawnPos, a Dir of -1 makes the exit (-0.8, -25).
    const Vec3 exit{self.SpawnPos.x * static_cast<float>(self.Dir), self.SpawnPos.y, self.SpawnPos.z};
    self.RepeatTw = FlyTo(self, exit).OnComplete(Calling(FinishLeaving, self));
}

void OnFlyButton(FlyingObjectView& self) {
    Hide(self);
    // Keeps Update from sending a tapped gift off when its time runs out.
    self.IsRecycle = true;
    Windows().ShowWindow<UIFlyingObjectGift>(self.GetParent()).Coroutine();
}

void Hide(FlyingObjectView& self) {
    BehaviourExtension::SetActive(self.TemplateObjTransform, false);
    StopAnim(self);
}

void StopAnim(FlyingObjectView& self) {
    self.MoveTw.Kill();
    self.RepeatTw.Kill();
}

void SetPoints(FlyingObjectView& self) {
    const engine::Rect view = self.DomainScene().Require<CameraViewComponent>().mainCamera->View();
    self.PosList.clear();
    // Three rows and two columns, as shares of the camera's view. Each row has an anchor on either
    // side, so RandomPos can always change columns.
    for (const float y : {5.0f / 6, 0.5f, 1.0f / 6}) {
        for (const float x : {1.0f / 6, 5.0f / 6}) self.PosList.emplace_back(view.At({x, y}), FlyingObjectView::kDepth);
    }
}

KoTask<> LoadFor(FlyingObject& gift) {
    if (gift.GetComponent<FlyingObjectView>()) co_return;
    try {
        co_await Load(gift.AddComponent<FlyingObjectView>(), gift.DocData().PrefabPath);
    } catch (...) {
        // Without this, the check at the top would take the half-loaded view for a finished one,
        // and no later call would try again.
        gift.RemoveComponent<FlyingObjectView>();
        throw;
    }
}

void AppearFor(FlyingObject& gift) { Appear(gift.Require<FlyingObjectView>()); }

}  // namespace FlyingObjectViewSystem
}  // namespace game

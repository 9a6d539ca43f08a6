/*
 * Turns the first finger's drag into a target position and eases the object toward it. A finger
 * going down records where finger and object are; each move works the target out afresh from that
 * pair and clamps it, and OnUpdate closes the gap bit by bit. The limits come from the origin copy
 * made in OnCreate, or from the override given to SetData until SetOriginData drops it. CanMove
 * gates dragging and easing, but not the calls that jump.
 */
#include "client/touch_move.h"

#include "client/direction.h"
#include "engine/assets/fields.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace game {
namespace {

// Squared to spare a square root: the object counts as arrived within 0.00001 units.
constexpr float kArrivedDistanceSquared = 1e-10f;

// Unlike std::clamp it allows for a range whose ends have crossed.
float ClampAxis(float value, float min, float max) { return value < min ? min : value > max ? max : value; }

}  // namespace

void TouchMoveData::Read(engine::Fields& fields) {
    fields("startPosition", startPosition);
    fields("speed", speed);
    fields("offsetDelta", offsetDelta);
    fields("xDirection", xDirection);
    fields("yDirection", yDirection);
    fields("offsetMinRange", offsetMinRange);
    fields("offsetMaxRange", offsetMaxRange);
}

// Run it once per copy, as a second call would shift the ranges again. With a start z of -10, a z
// range of -10 to 10 becomes -20 to 0.
void TouchMoveData::Init() {
    offsetMinRange += startPosition;
    offsetMaxRange += startPosition;
}

void TouchMove::Read(engine::Fields& fields) {
    fields("data", originTouchMoveData);
    fields("deceleration", deceleration);
    fields("decelerationDistance", decelerationDistance);
}

void TouchMove::SetData(const TouchMoveData& data) {
    // Kept as given. Init is not run on it, so its ranges have to be absolute already.
    otherData_ = data;
    SetPositionImmediate(data.startPosition);
}

void TouchMove::SetOriginData() {
    otherData_.reset();
    SetPositionImmediate(originInstanceData_.startPosition);
}

void TouchMove::SetPositionImmediate(Vec3 position) {
    TargetPos = position;
    Object().SetPosition(position);
}

void TouchMove::PanToHeight(float y) {
    const TouchMoveData& data = InstanceData();
    // Starting from the current position drops whatever sideways glide was still under way.
    TargetPos = Object().Position();
    TargetPos.y = ClampAxis(y, data.offsetMinRange.y, data.offsetMaxRange.y);
}

void TouchMove::ResetY() { SetPositionImmediate({TargetPos.x, 0, TargetPos.z}); }

void TouchMove::Move() { TargetPos = Clamp(TargetPos, InstanceData().offsetMinRange, InstanceData().offsetMaxRange); }

Vec3 TouchMove::Clamp(Vec3 value, Vec3 min, Vec3 max) {
    return {ClampAxis(value.x, min.x, max.x), ClampAxis(value.y, min.y, max.y), ClampAxis(value.z, min.z, max.z)};
}

// Not left until OnStart: the whole game comes up in the launcher's OnStart, and widens the range as it does.
void TouchMove::OnCreate() {
    originInstanceData_ = originTouchMoveData;
    originInstanceData_.Init();
    SetOriginData();

    const Handle<TouchMove> self = *this;
    engine::Input& input = engine::Engine::Current().GetInput();
    downListener_ = input.fingerDown.Add([self](const engine::Finger& finger) {
        if (self && finger.index == 0) self->OnFingerDown(finger);
    });
    moveListener_ = input.fingerMove.Add([self](const engine::Finger& finger) {
        if (self && finger.index == 0) self->OnFingerMove(finger);
    });
}

void TouchMove::OnDestroy() {
    engine::Input& input = engine::Engine::Current().GetInput();
    input.fingerDown.Remove(downListener_);
    input.fingerMove.Remove(moveListener_);
}

// A finger that went down while the pan was locked never drags, or the view would jump to where an older drag began.
void TouchMove::OnFingerDown(const engine::Finger& finger) {
    isDragging_ = CanMove;
    if (!isDragging_) return;
    pointDownPos_ = finger.screenPosition;
    currentPos_ = Object().Position();
}

void TouchMove::OnFingerMove(const engine::Finger& finger) {
    if (!CanMove || !isDragging_) return;
    const TouchMoveData& data = InstanceData();
    const Vec2 screen = engine::Engine::Current().ScreenSize();
    // Measured from where the finger went down, not from the last event, so rounding does not add
    // up over a long drag.
    const Vec2 pixels = finger.screenPosition - pointDownPos_;
    // With an offsetDelta of 10, dragging 540 pixels across a 1080 pixel screen gives 5 units; an
    // xDirection of -1 then moves the target 5 units the opposite way.
    const Vec2 drag = Vec2{pixels.x / screen.x, pixels.y / screen.y} * data.offsetDelta;
    // A screen size of zero would make the division infinite or NaN, and the target with it.
    if (!engine::IsFinite(drag)) return;

    TargetPos = currentPos_ + DirectionOf(data.xDirection) * drag.x + DirectionOf(data.yDirection) * drag.y;
    Move();
}

void TouchMove::OnUpdate(float deltaTime) {
    if (!CanMove || Vector3Extension::IsNan(TargetPos)) return;
    const Vec3 position = Object().Position();
    const Vec3 rest = TargetPos - position;
    if (Dot(rest, rest) < kArrivedDistanceSquared) return;

    // At a rate of 5, a frame of 0.02 seconds covers a tenth of the gap. The clamp below stops a
    // frame of 0.2 seconds or longer at the target instead of past it.
    const float rate = Length(rest) < decelerationDistance ? Speed() : deceleration;
    Object().SetPosition(position + rest * engine::Clamp01(deltaTime * rate));
}

}  // namespace game

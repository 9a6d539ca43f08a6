// The one-finger pan: the first finger drags a target within limits, and the camera's root eases after it.
#pragma once

#include <optional>

#include "core/util/scene_extensions.h"
#include "engine/signal.h"

namespace engine {
struct Finger;
}

namespace game {

struct TouchMoveData {
    void Read(engine::Fields& fields);
    // Makes the ranges, which are authored relative to the start position, absolute.
    void Init();

    Vec3 startPosition{0, 0, -10};
    float speed = 4;         // the rate of easing over the last stretch
    float offsetDelta = 10;  // world units for a drag across the whole screen
    Vec3 xDirection{-1, 0, 0};
    Vec3 yDirection{0, 0, -1};
    Vec3 offsetMinRange{-10, 0, -10};
    Vec3 offsetMaxRange{10, 0, 10};
};

class TouchMove final : public engine::Behaviour {
public:
    void Read(engine::Fields& fields) override;

    // The data in use. Changes to it last for the run.
    [[nodiscard]] TouchMoveData& InstanceData() { return otherData_ ? *otherData_ : originInstanceData_; }
    [[nodiscard]] float Speed() { return InstanceData().speed; }
    [[nodiscard]] float OffsetDelta() { return InstanceData().offsetDelta; }

    // Both jump to the data's start position.
    void SetData(const TouchMoveData& data);
    void SetOriginData();

    void SetPositionImmediate(Vec3 position);
    // Eases to that height, kept within the range, from where the root is now.
    void PanToHeight(float y);
    void ResetY();
    // Brings the target into the ranges.
    void Move();
    [[nodiscard]] static Vec3 Clamp(Vec3 value, Vec3 min, Vec3 max);

    Vec3 TargetPos;
    bool CanMove = true;  // while false, neither dragging nor easing goes on
    float deceleration = 5;
    float decelerationDistance = 0.01f;
    TouchMoveData originTouchMoveData;

private:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;
    void OnDestroy() override;
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerMove(const engine::Finger& finger);

    Vec2 pointDownPos_;
    Vec3 currentPos_;
    bool isDragging_ = false;
    TouchMoveData originInstanceData_;
    std::optional<TouchMoveData> otherData_;
    engine::ListenerId downListener_{};
    engine::ListenerId moveListener_{};
};

}  // namespace game

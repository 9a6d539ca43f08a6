// The launcher's two cameras and the pan that carries the world's.
#pragma once

#include "client/touch_move.h"
#include "core/entity/entity.h"

namespace engine {
class Camera;
}

namespace game {

struct CameraViewComponent final : Entity {
    void Awake();

    [[nodiscard]] TouchMoveData& CameraTouchInstanceMoveData() const { return mainCameraRootTouchMove->InstanceData(); }

    Handle<TouchMove> mainCameraRootTouchMove;
    Handle<engine::Camera> mainCamera;
    Handle<engine::Camera> uiCamera;
};

[[nodiscard]] inline TouchMove& CameraPan(const Entity& any) {
    return *any.DomainScene().Require<CameraViewComponent>().mainCameraRootTouchMove;
}

}  // namespace game

/*
 * Looks up the launcher's cameras once and keeps handles to them for the other views.
 */
#include "client/camera_view.h"

#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace game {

void CameraViewComponent::Awake() {
    const engine::Scene& scene = engine::Engine::Current().GetScene();
    mainCamera = engine::Camera::Main();
    // The launcher's objects must exist before this component is added.
    mainCameraRootTouchMove = scene.Find("Launcher/MainCameraRoot")->Get<TouchMove>();
    uiCamera = scene.Find("Launcher/UICamera")->Get<engine::Camera>();
}

}  // namespace game

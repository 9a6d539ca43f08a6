// Canvases that stand in the world: the scene's shared one, and the wrapper that views put round their own.
#pragma once

#include "core/entity/entity.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace engine {
class Canvas;
}

namespace game {

// The asset key of the shared canvas, and the name of the canvas in each world template.
inline constexpr const char* kWorldCanvas = "3DCanvas";

struct CanvasViewComponent final : Entity {
    void Destroy();

    Handle<engine::Canvas> threeDCanvas;
    Handle<SceneObject> threeDCanvasTrans;  // where texts that pop up over the world are hung
};

namespace CanvasViewComponentSystem {

// Needs the scene's CameraViewComponent.
KoTask<> Load(CanvasViewComponent& self);

}  // namespace CanvasViewComponentSystem

// Lets a world-space canvas take touches through the main camera.
struct WrapCanvas final : Entity {
    void Awake(Handle<engine::Canvas> wrapped);

    Handle<engine::Canvas> canvas;
    Handle<SceneObject> trans;
};

namespace WrapCanvasSystem {

// A new child of `owner` round the canvas on the child kWorldCanvas of `object`. Throws when that is missing.
WrapCanvas& Wrap(Entity& owner, const SceneObject& object);
void SetActive(const WrapCanvas& self, bool active);

}  // namespace WrapCanvasSystem
}  // namespace game

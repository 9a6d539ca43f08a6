/*
 * Loads the scene's shared world canvas and wraps the canvases of single views, giving both the
 * main camera for their events. Load fills the shared handles only once the instance has arrived,
 * so they are empty until then. A wrapper is a child entity of its owner and only refers to its
 * canvas: disposing it does not release the object.
 */
#include "client/canvas_view.h"

#include "client/camera_view.h"
#include "core/assets/asset_management_helper.h"
#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

Handle<engine::Camera> MainCamera(const Entity& any) {
    return any.DomainScene().Require<CameraViewComponent>().mainCamera;
}

}  // namespace

void CanvasViewComponent::Destroy() { AssetManagementHelper::ReleaseInstance(DomainScene(), threeDCanvas); }

KoTask<> CanvasViewComponentSystem::Load(CanvasViewComponent& self) {
    const auto object = co_await AssetManagementHelper::InstantiateAsync(self.DomainScene(), kWorldCanvas);
    KeepAcrossScenes(*object);
    self.threeDCanvas = object->Get<engine::Canvas>();
    self.threeDCanvas->eventCamera = MainCamera(self);
    self.threeDCanvasTrans = object;
}

void WrapCanvas::Awake(Handle<engine::Canvas> wrapped) {
    canvas = wrapped;
    // A canvas that is not in world space keeps the event camera it has.
    if (canvas->IsWorldSpace()) canvas->eventCamera = MainCamera(*this);
    trans = canvas->Object();
}

WrapCanvas& WrapCanvasSystem::Wrap(Entity& owner, const SceneObject& object) {
    engine::Canvas& canvas = *object.Find(kWorldCanvas)->Get<engine::Canvas>();
    return owner.AddChild<WrapCanvas>(canvas);
}

void WrapCanvasSystem::SetActive(const WrapCanvas& self, bool active) {
    // Switches the canvas's whole object, not just the Canvas component.
    BehaviourExtension::SetActive(self.trans, active);
}

}  // namespace game

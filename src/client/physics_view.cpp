/*
 * Finds the world collider under a point of the screen. RayDetect rules out points covered by the
 * interface, converts the rest to world coordinates through the main camera and casts on the
 * interactive layer alone. The touch handler calls it with the position of each lifted finger.
 */
#include "client/physics_view.h"

#include "client/layer_name.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/ui/event_system.h"

namespace game {
namespace PhysicsViewComponentSystem {

bool IsInteractiveUI(const PhysicsViewComponent&, Vec2 screenPosition) {
    // One hit of the event system is enough, whatever kind of control it is.
    return !engine::Engine::Current().GetEventSystem().HitsAt(screenPosition).empty();
}

Handle<engine::Collider> RayDetect(const PhysicsViewComponent& self, Vec2 screenPosition) {
    constexpr float kRayLength = 200;
    const auto camera = engine::Camera::Main();
    // The camera is needed for the conversion below. The interface goes first, so a press on a
    // button does not also reach a collider behind it.
    if (!camera || IsInteractiveUI(self, screenPosition)) return nullptr;

    // The camera looks straight down on the plane, so within it the ray has no direction.
    const engine::LayerMask layer = engine::MaskOf(engine::LayerNamed(LayerName::raycastInteractive));
    const Vec2 origin = camera->ScreenToWorld(screenPosition).XY();
    return engine::Engine::Current().GetPhysics().RayCast(origin, {}, kRayLength, layer);
}

}  // namespace PhysicsViewComponentSystem

void TouchFingerUpEventPhysicsRefresh(EntityScene& scene, const TouchFingerUpEvent& event) {
    // Uses GetComponent, not Require, because the component is optional: without it the event is
    // ignored.
    if (const auto* physics = scene.GetComponent<PhysicsViewComponent>()) {
        PhysicsViewComponentSystem::RayDetect(*physics, event.screenPosition);
    }
}

}  // namespace game

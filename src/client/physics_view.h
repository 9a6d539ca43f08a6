// Finds what a lifted finger touched among the world's colliders. Start-up does not add the component, so this is idle.
#pragma once

#include "client/input_view.h"

namespace engine {
class Collider;
}

namespace game {

struct PhysicsViewComponent final : Entity {};

namespace PhysicsViewComponentSystem {

[[nodiscard]] bool IsInteractiveUI(const PhysicsViewComponent& self, Vec2 screenPosition);
// The collider of the interactive layer under that point. Empty when the interface covers it or no camera sees it.
Handle<engine::Collider> RayDetect(const PhysicsViewComponent& self, Vec2 screenPosition);

}  // namespace PhysicsViewComponentSystem

void TouchFingerUpEventPhysicsRefresh(EntityScene& scene, const TouchFingerUpEvent& event);

}  // namespace game

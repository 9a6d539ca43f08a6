// Rewards on their way to where they are counted, and the places in the interface of things in the world.
#pragma once

#include "core/entity/entity.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace engine {
class Camera;
}

namespace game::UIUtil {

// The point, in the plane of the interface object `plane`, that lies over a position of the world.
[[nodiscard]] Vec3 PositionMapToUICoords(const SceneObject& plane, Vec3 position, const engine::Camera& worldCamera,
                                         const engine::Camera& uiCamera);
[[nodiscard]] Vec3 PositionAtZeroMapToUICoords(const SceneObject& plane, const engine::Camera& worldCamera,
                                               const engine::Camera& uiCamera);
// The same through the cameras of that entity's scene.
[[nodiscard]] Vec3 ObjectPositionMapToUICoordsFromEntity(const Entity& any, const SceneObject& plane, Vec3 position);
[[nodiscard]] Vec3 PositionAtZeroMapToUICoordsFromEntity(const Entity& any, const SceneObject& plane);

// Coins or gems burst out of `start`, the Position() of an interface object, and fly to the currency bar.
KoVoid FlyCurrency(EntityScene& scene, Vec3 start, int count, bool isMoney);
// The second leg of that flight, after which the icon goes back to its pool.
KoTask<> MoveToEnd(EntityScene& scene, Handle<SceneObject> icon, Vec3 end);

// A pooled object grows, flies to `end` and goes back to its pool; then `target` bounces.
KoVoid FlyObjAndPunch(EntityScene& scene, Handle<SceneObject> object, Vec3 end, Handle<SceneObject> target);

}  // namespace game::UIUtil

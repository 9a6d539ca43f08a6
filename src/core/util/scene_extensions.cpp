/*
 * Small helpers over scene handles and vectors that keep no state; those that take handles skip
 * empty ones instead of failing.
 */
#include "core/util/scene_extensions.h"

#include <cmath>

namespace game {

void BehaviourExtension::SetActive(Handle<SceneObject> object, bool active) {
    // Compares with the object's own flag, not with that of its parents, and so avoids a switch
    // that would change nothing.
    if (object && object->IsActiveSelf() != active) object->SetActive(active);
}

void BehaviourExtension::SetActive(Handle<engine::Behaviour> behaviour, bool active) {
    if (behaviour) SetActive(behaviour->Object(), active);
}

bool Vector3Extension::IsNan(Vec3 vector) {
    return std::isnan(vector.x) || std::isnan(vector.y) || std::isnan(vector.z);
}

Handle<SceneObject> GameObjectExtension::FindWithName(std::span<const Handle<SceneObject>> objects,
                                                      std::string_view name) {
    for (const Handle<SceneObject>& object : objects) {
        if (object && object->Name() == name) return object;
    }
    return nullptr;
}

void TransformExtension::ResetLocal(SceneObject& object) {
    object.SetLocalPosition({});
    object.SetLocalRotation(0);
}

void TransformExtension::Follow(Handle<SceneObject> object, Handle<SceneObject> target, float speed, float frameTime) {
    if (!object || !target) return;
    // The squared distance spares a square root: 1e-10 stands for a distance of 1e-5.
    constexpr float kArrivedSquared = 1e-10F;
    const Vec3 way = target->Position() - object->Position();
    if (Dot(way, way) >= kArrivedSquared) {
        // The clamp keeps a long frame from overshooting: speed 5 over 0.1 s covers half of the
        // way, and over 0.5 s it lands on the target.
        object->SetPosition(object->Position() + way * engine::Clamp01(speed * frameTime));
    }
}

}  // namespace game

// The engine's scene types under their short names, and small helpers for them.
#pragma once

#include <span>
#include <string_view>

#include "engine/geometry.h"
#include "engine/scene/scene_object.h"

namespace game {

using engine::Handle;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// Switches an object, or the object of a behaviour. An empty handle is left alone.
namespace BehaviourExtension {

void SetActive(Handle<SceneObject> object, bool active);
void SetActive(Handle<engine::Behaviour> behaviour, bool active);

}  // namespace BehaviourExtension

namespace Vector3Extension {

[[nodiscard]] bool IsNan(Vec3 vector);

}  // namespace Vector3Extension

namespace GameObjectExtension {

[[nodiscard]] Handle<SceneObject> FindWithName(std::span<const Handle<SceneObject>> objects, std::string_view name);

}  // namespace GameObjectExtension

namespace TransformExtension {

void ResetLocal(SceneObject& object);
// Covers the share `speed * frameTime` of the way to the target.
void Follow(Handle<SceneObject> object, Handle<SceneObject> target, float speed, float frameTime);

}  // namespace TransformExtension

// Spares a top-level object when ResourcesComponentSystem::LoadScene clears the scene.
struct KeptAcrossScenes final : engine::Behaviour {};
inline void KeepAcrossScenes(SceneObject& object) { object.GetOrAdd<KeptAcrossScenes>(); }

}  // namespace game

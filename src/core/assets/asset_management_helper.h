// How routines load and release assets. The tasks are complete when they are returned, and carry any failure.
#pragma once

#include <string>

#include "core/assets/resources_component.h"
#include "core/tasks/ko_task.h"

namespace game::AssetManagementHelper {

template <class T>
KoTask<const T*> LoadAssetAsync(EntityScene& scene, std::string key) {
    co_return ResourcesComponentSystem::Load<T>(scene.Require<ResourcesComponent>(), key);
}

KoTask<Handle<SceneObject>> InstantiateAsync(EntityScene& scene, std::string key, Handle<SceneObject> parent = nullptr);

void Release(EntityScene& scene, std::string_view key);

// Both destroy the object. An empty handle is left alone.
void ReleaseInstance(EntityScene& scene, Handle<SceneObject> instance);
void ReleaseInstance(EntityScene& scene, Handle<engine::Behaviour> behaviour);

}  // namespace game::AssetManagementHelper

#include "core/assets/asset_management_helper.h"

namespace game::AssetManagementHelper {

KoTask<Handle<SceneObject>> InstantiateAsync(EntityScene& scene, std::string key, Handle<SceneObject> parent) {
    co_return ResourcesComponentSystem::Instantiate(scene.Require<ResourcesComponent>(), key, parent);
}

// At quit the resources go first, and the views that are disposed after them have nothing left to give back.
void Release(EntityScene& scene, std::string_view key) {
    if (auto* resources = scene.GetComponent<ResourcesComponent>())
        ResourcesComponentSystem::UnloadAsset(*resources, key);
}

void ReleaseInstance(EntityScene& scene, Handle<SceneObject> instance) {
    if (auto* resources = scene.GetComponent<ResourcesComponent>()) {
        ResourcesComponentSystem::ReleaseInstance(*resources, instance);
    }
}

void ReleaseInstance(EntityScene& scene, Handle<engine::Behaviour> behaviour) {
    if (behaviour) ReleaseInstance(scene, behaviour->Object());
}

}  // namespace game::AssetManagementHelper

#include "core/assets/asset_management_helper.h"

namespace game::AssetManagementHelper {

KoTask<Handle<SceneObject>> InstantiateAsync(EntityScene& scene, std::string key, Handle<SceneObject> parent) {
    co_return ResourcesComponentSystem::Instantiate(scene.Require<ResourcesComponent>(), key, parent);
}

void Release(EntityScene& scene, std::string_view key) {
    ResourcesComponentSystem::UnloadAsset(scene.Require<ResourcesComponent>(), key);
}

void ReleaseInstance(EntityScene& scene, Handle<SceneObject> instance) {
    ResourcesComponentSystem::ReleaseInstance(scene.Require<ResourcesComponent>(), instance);
}

void ReleaseInstance(EntityScene& scene, Handle<engine::Behaviour> behaviour) {
    if (behaviour) ReleaseInstance(scene, behaviour->Object());
}

}  // namespace game::AssetManagementHelper

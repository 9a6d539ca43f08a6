/*
 * Keeps one stack of idle instances per asset key and loads a new instance only when the stack is
 * empty. Each instance carries its key in its mark, which is how Recycle finds the stack it
 * belongs to. Idle ones wait, inactive, under a root object that survives scene changes.
 */
#include "core/assets/game_object_pool_container.h"

#include "core/assets/asset_management_helper.h"
#include "core/root.h"
#include "engine/scene/scene.h"

namespace game {

void GameObjectPoolContainer::Awake() {
    poolRoot = engine::Engine::Current().GetScene().Create("GameObjectPoolRoot");
    KeepAcrossScenes(*poolRoot);
    poolRoot->SetPosition({0, 1000, 0});
}

void GameObjectPoolContainer::Destroy() {
    AssetManagementHelper::ReleaseInstance(DomainScene(), poolRoot);  // with every idle instance
    // The stacks now hold handles to objects that went with the root, so they are dropped.
    pools.clear();
}

namespace GameObjectPoolContainerSystem {

KoTask<Handle<SceneObject>> FetchAsync(GameObjectPoolContainer& self, std::string assetPath,
                                       Handle<SceneObject> parentTrans) {
    // The index operator creates the stack for a new key. Recycle relies on that, as it ignores
    // keys without one.
    Handle<PoolObjectBehaviour> object = self.pools[assetPath].Pop();
    if (!object) {
        const auto instance =
            co_await AssetManagementHelper::InstantiateAsync(self.DomainScene(), assetPath, parentTrans);
        object = instance->Add<PoolObjectBehaviour>();
        // Safe to move from only here: the load above was given its own copy of the path.
        object->Key = std::move(assetPath);
    }
    Show(self, *object, parentTrans);
    co_return object->Object();
}

void Recycle(GameObjectPoolContainer& self, Handle<SceneObject> object) {
    const auto mark = object ? object->Get<PoolObjectBehaviour>() : nullptr;
    if (!mark || mark->IsPooled) return;
    const auto pool = self.pools.find(mark->Key);
    if (pool == self.pools.end()) return;
    Hide(self, *mark);
    pool->second.Push(*mark);
}

void Show(GameObjectPoolContainer&, PoolObjectBehaviour& object, Handle<SceneObject> parent) {
    // The position is reset while the object is still inactive, so it does not flash up in its old
    // place. TakeOut keeps local values, so zero still holds under the new parent.
    object.Show();
    object.TakeOut(parent);
}

void Hide(GameObjectPoolContainer& self, PoolObjectBehaviour& object) {
    object.PutAway(self.poolRoot);
    object.Hide();
}

}  // namespace GameObjectPoolContainerSystem

GameObjectPoolContainer& ScenePool() { return Root::Scene().Require<GameObjectPoolContainer>(); }

}  // namespace game

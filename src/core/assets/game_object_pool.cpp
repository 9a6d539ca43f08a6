/*
 * Hands out copies of one prefab and takes them back for reuse. Fetch prefers an idle copy and
 * clones only when there is none; Recycle switches the copy off and parks it under the waiting
 * place. Init has to come first, because without a prefab both do nothing.
 */
#include "core/assets/game_object_pool.h"

#include <fmt/core.h>

#include "core/log_printer.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene.h"

namespace game {

void PoolObjectBehaviour::TakeOut(Handle<SceneObject> parent) {
    IsPooled = false;
    // Activation comes last, so the object wakes up under its new parent.
    if (Object().Parent() != parent) Object().SetParent(parent, false);
    Object().SetActive(true);
}

void PoolObjectBehaviour::PutAway(Handle<SceneObject> waitingPlace) {
    IsPooled = true;
    engine::tween::KillWithin(Object());
    Object().SetActive(false);
    Object().SetParent(waitingPlace, false);
}

Handle<PoolObjectBehaviour> IdleObjects::Pop() {
    Handle<PoolObjectBehaviour> object;
    // The step after the body also removes the handle just taken. Handles that are empty by now
    // are dropped on the way, until a live one turns up or the stack runs out.
    for (; !object && !stack_.empty(); stack_.pop_back()) object = stack_.back();
    return object;
}

void IdleObjects::DestroyAll() {
    while (const auto idle = Pop()) idle->Object().Destroy();
}

void GameObjectPool::Init(Handle<SceneObject> waitingPlace, Handle<SceneObject> prefab) {
    // Destroy does not clear this flag, so a destroyed pool cannot be set up again.
    if (std::exchange(isInit_, true)) return;
    rootTransform_ = waitingPlace;
    poolPrefab_ = prefab;
}

Handle<PoolObjectBehaviour> GameObjectPool::Fetch(Handle<SceneObject> parent) {
    if (!poolPrefab_) return nullptr;
    Handle<PoolObjectBehaviour> object = objectStack_.Pop();
    if (!object) object = poolPrefab_->OwningScene().Clone(*poolPrefab_, parent).Add<PoolObjectBehaviour>();
    // Recycle compares this key with the prefab's name to recognise its own copies.
    object->Key = poolPrefab_->Name();
    object->TakeOut(parent);
    return object;
}

void GameObjectPool::Recycle(Handle<SceneObject> object) {
    if (!poolPrefab_ || !object) return;
    const auto mark = object->Get<PoolObjectBehaviour>();
    if (!mark) {
        // Only an object without the mark is logged; a foreign or already idle copy is passed over
        // silently.
        LogPrinter::Error(fmt::format("{}不是一个{}对象", object->Name(), engine::TypeName<PoolObjectBehaviour>()));
    } else if (mark->Key == poolPrefab_->Name() && !mark->IsPooled) {
        // The IsPooled test above keeps a copy from being stacked twice, which would hand it to
        // two users at once.
        objectStack_.Push(*mark);
        mark->PutAway(rootTransform_);
    }
}

void GameObjectPool::Destroy() {
    // Reaches only idle copies. Those still in use live on, and recycling them later does nothing
    // as the prefab is gone.
    objectStack_.DestroyAll();
    poolPrefab_ = rootTransform_ = nullptr;
}

}  // namespace game

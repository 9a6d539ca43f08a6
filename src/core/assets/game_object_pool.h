// The mark that every pooled scene object carries, and a pool of the copies of one object.
#pragma once

#include <string>
#include <vector>

#include "core/util/scene_extensions.h"

namespace game {

struct PoolObjectBehaviour final : engine::Behaviour {
    // Both keep the object's local values. Tweens that still aim at an object end when it is put away.
    void TakeOut(Handle<SceneObject> parent);
    void PutAway(Handle<SceneObject> waitingPlace);
    // A pool that places what it hands out calls these as well.
    void Show() { Object().SetLocalPosition({}); }
    void Hide() { Object().SetLocalPosition({}); }

    std::string Key;
    bool IsPooled = false;
};

// Last in, first out.
class IdleObjects {
public:
    void Push(PoolObjectBehaviour& object) { stack_.emplace_back(object); }
    // Empty when none is idle.
    [[nodiscard]] Handle<PoolObjectBehaviour> Pop();
    void DestroyAll();

private:
    std::vector<Handle<PoolObjectBehaviour>> stack_;
};

class GameObjectPool {
public:
    // Only the first call counts.
    void Init(Handle<SceneObject> waitingPlace, Handle<SceneObject> prefab);
    // An active copy under `parent`, or empty without a prefab.
    Handle<PoolObjectBehaviour> Fetch(Handle<SceneObject> parent);
    // Takes only copies of its own prefab.
    void Recycle(Handle<SceneObject> object);
    void Destroy();

private:
    bool isInit_ = false;
    Handle<SceneObject> poolPrefab_;
    Handle<SceneObject> rootTransform_;
    IdleObjects objectStack_;
};

}  // namespace game

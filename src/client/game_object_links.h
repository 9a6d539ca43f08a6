// Links between entities and scene objects, one for each direction.
#pragma once

#include <cstdint>

#include "core/entity/entity.h"
#include "core/util/scene_extensions.h"

namespace game {

// The way back from an object to its entity: look EntityInstanceId up in the Root.
struct GameObjectEntityIdComponent final : engine::Behaviour {
    // Null changes nothing.
    void Set(const Entity* entity) {
        if (!entity) return;
        EntitySceneId = entity->DomainScene().Id;
        EntitySceneInstanceId = entity->DomainScene().InstanceId();
        EntityId = entity->Id;
        EntityInstanceId = entity->InstanceId();
    }

    std::int64_t EntitySceneId = 0;
    std::int64_t EntitySceneInstanceId = 0;
    std::int64_t EntityId = 0;
    std::int64_t EntityInstanceId = 0;
};

// Points at an object without owning it.
struct GameObjectComponent final : Entity {
    void Awake(Handle<SceneObject> object) { gameObj = object; }
    void Destroy() { gameObj = nullptr; }

    Handle<SceneObject> gameObj;
};

}  // namespace game

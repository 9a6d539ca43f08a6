// Turns the touches of every finger into events.
#pragma once

#include "core/entity/entity.h"
#include "core/util/scene_extensions.h"
#include "engine/signal.h"

namespace game {

// Only the up event says where: the other two always carry (0, 0).
struct TouchFingerDownEvent {
    Vec2 screenPosition;
};
struct TouchFingerMoveEvent {
    Vec2 screenPosition;
};
struct TouchFingerUpEvent {
    Vec2 screenPosition;
};

struct InputViewComponent final : Entity {
    void Awake();
    void Destroy();

    engine::ListenerId downListener{};
    engine::ListenerId moveListener{};
    engine::ListenerId upListener{};
};

}  // namespace game

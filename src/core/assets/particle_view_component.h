// Plays a pooled particle effect once.
#pragma once

#include <string>

#include "core/entity/entity.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace game {

struct ParticleViewComponent final : Entity {};

namespace ParticleViewComponentSystem {

// Ends when the effect is back in the pool.
KoTask<> PlayAsync(ParticleViewComponent& self, std::string particlePath, Handle<SceneObject> parentTransform);

}  // namespace ParticleViewComponentSystem
}  // namespace game

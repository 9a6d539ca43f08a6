// Plays a pooled particle effect once.
#pragma once

#include <string>

#include "core/entity/entity.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace game {

struct ParticleViewComponent final : Entity {};

namespace ParticleViewComponentSystem {

// Completes when the effect is over and back in its pool.
KoTask<> PlayAsync(ParticleViewComponent& self, std::string particlePath, Handle<SceneObject> parentTransform);

}  // namespace ParticleViewComponentSystem

// Both effects are made to hang under a canvas.
namespace ParticleUtil {

// The fountain of coins of a sale.
void PlayMoneyParticle1(EntityScene& scene, Handle<SceneObject> parent);
// The smaller burst of a level-up.
void PlayMoneyParticle3(EntityScene& scene, Handle<SceneObject> parent);

}  // namespace ParticleUtil
}  // namespace game

// Bursts of coins from a button. Both effects are made to hang under a canvas.
#pragma once

#include "core/entity/entity.h"
#include "core/util/scene_extensions.h"

namespace game::ParticleUtil {

// The fountain of a sale.
void PlayMoneyParticle1(EntityScene& scene, Handle<SceneObject> parent);
// The smaller burst of a level-up.
void PlayMoneyParticle3(EntityScene& scene, Handle<SceneObject> parent);

}  // namespace game::ParticleUtil

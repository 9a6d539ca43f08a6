/*
 * Starts the coin effects by their pool keys through the scene's ParticleViewComponent, which must
 * be present.
 */
#include "client/particle_util.h"

#include "core/assets/game_object_pool_container.h"
#include "core/assets/particle_view_component.h"

namespace game::ParticleUtil {
namespace {

void Play(EntityScene& scene, const char* key, Handle<SceneObject> parent) {
    // Detached: the caller goes on at once and is not told when the effect ends.
    ParticleViewComponentSystem::PlayAsync(scene.Require<ParticleViewComponent>(), key, parent).Coroutine();
}

}  // namespace

void PlayMoneyParticle1(EntityScene& scene, Handle<SceneObject> parent) {
    Play(scene, GameObjectPoolPath::MoneyParticle1, parent);
}

void PlayMoneyParticle3(EntityScene& scene, Handle<SceneObject> parent) {
    Play(scene, GameObjectPoolPath::MoneyParticle3, parent);
}

}  // namespace game::ParticleUtil

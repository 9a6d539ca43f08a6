/*
 * Runs one effect on a pooled object: fetches it under the given parent, starts its particles,
 * waits out their duration in unscaled time, then recycles it.
 */
#include "core/assets/particle_view_component.h"

#include "core/assets/game_object_pool_container.h"
#include "core/time/time_scale_component.h"
#include "engine/animation/particles.h"

namespace game::ParticleViewComponentSystem {

KoTask<> PlayAsync(ParticleViewComponent& self, std::string particlePath, Handle<SceneObject> parentTransform) {
    auto& pool = self.DomainScene().Require<GameObjectPoolContainer>();
    const auto effect = co_await GameObjectPoolContainerSystem::FetchAsync(pool, particlePath, parentTransform);
    const auto particles = effect->Get<engine::Particles>();
    particles->Play();
    co_await WaitUnscaled(ToMilliseconds(particles->Duration()));
    // Looks the pool up afresh; self and the reference taken before the wait go unused from here.
    GameObjectPoolContainerSystem::Recycle(ScenePool(), effect);
}

}  // namespace game::ParticleViewComponentSystem

#include "ui/kit/panels/world_sounds.h"

#include "client/audio_view.h"
#include "core/events/entity_event_system.h"

namespace game {

void PlayUpgradeSoundIn(World& world) {
    const auto* hooks = EntityEventSystem::Find<WorldSoundHooks>();
    if (auto* player = hooks ? hooks->audioPlayerOf(world) : nullptr) {
        AudioPlayerViewComponentSystem::PlayUpgradeSound(*player);
    }
}

}  // namespace game

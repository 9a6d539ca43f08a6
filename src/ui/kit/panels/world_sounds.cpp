/*
 * Plays a sound through the audio player that the registered WorldSoundHooks finds for a world. If
 * no hooks are registered, or the world has no player, the request is dropped silently.
 */
#include "ui/kit/panels/world_sounds.h"

#include "client/audio_view.h"
#include "core/events/entity_event_system.h"

namespace game {
namespace {

AudioPlayerViewComponent* AudioPlayerOf(World& world) {
    const auto* hooks = EntityEventSystem::Find<WorldSoundHooks>();
    return hooks ? hooks->audioPlayerOf(world) : nullptr;
}

}  // namespace

void PlayUpgradeSoundIn(World& world) {
    if (auto* player = AudioPlayerOf(world)) AudioPlayerViewComponentSystem::PlayUpgradeSound(*player);
}

void PlayMoneySoundIn(World& world) {
    if (auto* player = AudioPlayerOf(world)) AudioPlayerViewComponentSystem::PlayMoneySound(*player);
}

}  // namespace game

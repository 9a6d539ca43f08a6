// How a panel plays sounds through a world's own player, which belongs to the world's view.
#pragma once

namespace game {

struct AudioPlayerViewComponent;
struct World;

struct WorldSoundHooks {
    // Null for a world that has no view.
    AudioPlayerViewComponent* (*audioPlayerOf)(World& world);
};

void PlayUpgradeSoundIn(World& world);
void PlayMoneySoundIn(World& world);

}  // namespace game

// Sound effects and music. A sound's key names a pooled template with an audio source on it.
#pragma once

#include <string>

#include "core/entity/entity.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace game {

// The scene's sound service. It obeys the player's sound and music switches.
struct AudioViewComponent final : Entity {
    void Awake();

    Handle<SceneObject> audioRootTransform;
    Handle<SceneObject> BGMGameObject;  // empty until music first plays
};

namespace AudioViewComponentSystem {

// Completes when the sound has gone back to its pool. One that loops never goes back.
KoTask<> PlaySound(AudioViewComponent& self, std::string key, bool loop);
void StopSound(const AudioViewComponent& self, Handle<SceneObject> sound);

// The first music stays for the whole run: later calls play that again, whatever their key.
KoTask<> PlayBGM(AudioViewComponent& self, std::string key);
// Pauses it. Throws when there has been none.
void StopBGM(const AudioViewComponent& self);

}  // namespace AudioViewComponentSystem

// What the game plays its sounds through. The scene has one for the music, and each world's view one for effects.
struct AudioPlayerViewComponent final : Entity {
    bool isMute = false;
};

namespace AudioPlayerViewComponentSystem {

KoTask<> PlaySound(AudioPlayerViewComponent& self, std::string key);
KoTask<> PlayBgm(AudioPlayerViewComponent& self, std::string key);
void StopBgm(const AudioPlayerViewComponent& self);

inline void Mute(AudioPlayerViewComponent& self) { self.isMute = true; }
inline void UnMute(AudioPlayerViewComponent& self) { self.isMute = false; }

// Both come with a haptic pulse, which neither muting nor the sound switch silences.
void PlayMoneySound(AudioPlayerViewComponent& self);
void PlayUpgradeSound(AudioPlayerViewComponent& self);

}  // namespace AudioPlayerViewComponentSystem
}  // namespace game

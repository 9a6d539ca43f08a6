/*
 * Plays sounds from pooled objects that carry an audio source. A player component checks its own
 * mute flag, then hands the key to the scene's AudioViewComponent, which checks the player's
 * switches and fetches the object. A one-shot effect waits for the length of its clip and then
 * recycles its object. Music keeps its object in BGMGameObject, where later calls find it to pause
 * or play.
 */
#include "client/audio_view.h"

#include "client/device_view.h"
#include "core/assets/game_object_pool_container.h"
#include "core/time/time_scale_component.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "model/player/player_info.h"

namespace game {
namespace {

using engine::AudioSource;

AudioViewComponent& SceneAudio(const Entity& any) { return any.DomainScene().Require<AudioViewComponent>(); }

// Empty when the template has no clip; its object is then back in the pool.
KoTask<Handle<AudioSource>> StartSource(AudioViewComponent& self, std::string key, bool loop) {
    const auto object =
        co_await GameObjectPoolContainerSystem::FetchAsync(ScenePool(), std::move(key), self.audioRootTransform);
    const auto source = object->Get<AudioSource>();
    if (!source || !source->clip) {
        GameObjectPoolContainerSystem::Recycle(ScenePool(), object);
        co_return nullptr;
    }
    // Set on each fetch, since a pooled source may still carry the flag of its last use.
    source->loop = loop;
    source->Play();
    co_return source;
}

// The sound runs on as a detached task, so the pulse waits neither for the fetch nor for the clip
// to end.
void PlayWithPulse(AudioPlayerViewComponent& self, const char* key) {
    AudioPlayerViewComponentSystem::PlaySound(self, key).Coroutine();
    self.DomainScene().Require<VibrationViewComponent>().Play();
}

}  // namespace

void AudioViewComponent::Awake() {
    audioRootTransform = engine::Engine::Current().GetScene().Create("AudioPoolRoot");
    // Fetched sounds hang under this root, so it has to outlive a scene change for the music to
    // play on.
    KeepAcrossScenes(*audioRootTransform);
}

namespace AudioViewComponentSystem {

KoTask<> PlaySound(AudioViewComponent& self, std::string key, bool loop) {
    if (key.empty() || !PlayerOf(self).soundOn) co_return;
    const auto source = co_await StartSource(self, std::move(key), loop);
    if (!source || loop) co_return;

    const Handle<SceneObject> object = source->Object();
    // The clip's length sets the wait: 1.5 seconds become 1500 milliseconds.
    co_await WaitScaled(ToMilliseconds(source->clip->seconds));
    GameObjectPoolContainerSystem::Recycle(ScenePool(), object);
}

// `sound` must be a live object with an AudioSource. It goes back to the pool here, so the caller
// must not use it afterwards.
void StopSound(const AudioViewComponent&, Handle<SceneObject> sound) {
    sound->Get<AudioSource>()->Stop();
    GameObjectPoolContainerSystem::Recycle(ScenePool(), sound);
}

KoTask<> PlayBGM(AudioViewComponent& self, std::string key) {
    if (key.empty() || !PlayerOf(self).musicOn) co_return;
    if (self.BGMGameObject) {
        self.BGMGameObject->Get<AudioSource>()->Play();
    } else if (const auto source = co_await StartSource(self, std::move(key), true)) {
        self.BGMGameObject = source->Object();
    }
}

// The object stays out of the pool, so the next PlayBGM finds it and needs no fetch.
void StopBGM(const AudioViewComponent& self) { self.BGMGameObject->Get<AudioSource>()->Pause(); }

}  // namespace AudioViewComponentSystem

namespace AudioPlayerViewComponentSystem {

KoTask<> PlaySound(AudioPlayerViewComponent& self, std::string key) {
    // The flag is read once, before the sound starts: muting later does not cut off one that is
    // playing.
    if (!self.isMute) co_await AudioViewComponentSystem::PlaySound(SceneAudio(self), std::move(key), false);
}

KoTask<> PlayBgm(AudioPlayerViewComponent& self, std::string key) {
    if (!self.isMute) co_await AudioViewComponentSystem::PlayBGM(SceneAudio(self), std::move(key));
}

// Ignores isMute, so a muted player can still pause the music.
void StopBgm(const AudioPlayerViewComponent& self) { AudioViewComponentSystem::StopBGM(SceneAudio(self)); }

void PlayMoneySound(AudioPlayerViewComponent& self) { PlayWithPulse(self, GameObjectPoolPath::MoneyAudio); }
void PlayUpgradeSound(AudioPlayerViewComponent& self) { PlayWithPulse(self, GameObjectPoolPath::UpgradeAudio); }

}  // namespace AudioPlayerViewComponentSystem
}  // namespace game

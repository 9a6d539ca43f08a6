/*
 * Connects three toggles to the player's music, sound and vibration settings. ShowWindow copies
 * the stored flags into the toggles, and each change is written straight back to the player, with
 * no separate confirm step. Only music also acts at once, by starting or stopping the background
 * track.
 */
#include "ui/windows/setting/ui_setting.h"

#include "client/audio_view.h"
#include "config/config.h"
#include "model/player/player_info.h"

namespace game {
namespace UISettingSystem {
namespace {

// The listener holds a Ref and tests it, so a toggle that outlives its window does nothing.
void Listen(UISetting& self, engine::Toggle& toggle, void (*onChanged)(UISetting&, bool)) {
    toggle.onValueChanged.Add([onChanged, window = Ref<UISetting>(self)](bool value) {
        if (window) onChanged(*window, value);
    });
}

}  // namespace

void RegisterUIEvent(UISetting& self) {
    auto& view = self.View();
    Listen(self, *view.E_MusicSettingToggleToggle, OnMusic);
    Listen(self, *view.E_SoundSettingToggleToggle, OnSound);
    Listen(self, *view.E_VibrationSettingToggleToggle, OnVibration);
    ESCloseBtn1System::RegisterUIEvent(*view.ESCloseBtn1);
}

void ShowWindow(UISetting& self, Entity* /*context*/) {
    auto& view = self.View();
    const PlayerInfoComponent& player = PlayerOf(self);
    ESCloseBtn1System::ShowWindow(*view.ESCloseBtn1, &WindowOf(self));
    view.E_MusicSettingToggleToggle->SetOn(player.musicOn);
    view.E_SoundSettingToggleToggle->SetOn(player.soundOn);
    view.E_VibrationSettingToggleToggle->SetOn(player.vibrationOn);
}

void OnMusic(UISetting& self, bool value) {
    // Stored first, so that code run by the calls below already sees the new choice.
    PlayerOf(self).musicOn = value;
    EntityScene& scene = self.DomainScene();
    if (value) {
        // The coroutine is started and not awaited, so the toggle's handler does not wait for the
        // music.
        AudioPlayerViewComponentSystem::PlayBgm(scene.Require<AudioPlayerViewComponent>(), Config().TbCommonConfig.BGM)
            .Coroutine();
    } else if (scene.Require<AudioViewComponent>().BGMGameObject) {
        AudioPlayerViewComponentSystem::StopBgm(scene.Require<AudioPlayerViewComponent>());
    }
}

// Just stores the choice; a sound that is already playing is not stopped from here.
void OnSound(UISetting& self, bool value) { PlayerOf(self).soundOn = value; }

void OnVibration(UISetting& self, bool value) { PlayerOf(self).vibrationOn = value; }

}  // namespace UISettingSystem

IAUIEventHandler UISettingEventHandler() {
    return WindowHandler<UISetting>{.registerUIEvent = UISettingSystem::RegisterUIEvent,
                                    .show = UISettingSystem::ShowWindow};
}

}  // namespace game

// The player's switches for music, sounds and vibration.
#pragma once

#include "engine/ui/toggle.h"
#include "ui/kit/popup.h"

namespace game {

// All paths start at the popup's root and name objects of its template, so renaming or moving one
// there means changing it here too.
struct UISettingViewComponent final : NotedPopupView {
    Bound<engine::Toggle> E_MusicSettingToggleToggle{*this, "Panel/GameObject/E_MusicSettingToggle"};
    Bound<engine::Toggle> E_SoundSettingToggleToggle{*this, "Panel/GameObject/E_SoundSettingToggle"};
    Bound<engine::Toggle> E_VibrationSettingToggleToggle{*this, "Panel/GameObject/E_VibrationSettingToggle"};
    // A caption's path runs through its own toggle's object, so a toggle that moves takes its text
    // path along.
    Bound<Text> E_MusicTextText{*this, "Panel/GameObject/E_MusicSettingToggle/E_MusicText"};
    Bound<Text> E_SoundTextText{*this, "Panel/GameObject/E_SoundSettingToggle/E_SoundText"};
    Bound<Text> E_VibrationTextText{*this, "Panel/GameObject/E_VibrationSettingToggle/E_VibrationText"};
};

// Adds no fields to the bound view, so the window itself keeps neither a setting nor the context
// it was shown with.
struct UISetting final : Widget<UISettingViewComponent> {};

namespace UISettingSystem {

void RegisterUIEvent(UISetting& self);
void ShowWindow(UISetting& self, Entity* context);
void OnMusic(UISetting& self, bool value);
void OnSound(UISetting& self, bool value);
void OnVibration(UISetting& self, bool value);

}  // namespace UISettingSystem

IAUIEventHandler UISettingEventHandler();

}  // namespace game

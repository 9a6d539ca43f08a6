// The way to decline an offer, which shows itself only after the player has had time to read it.
#pragma once

#include "ui/kit/controls.h"

namespace game {

namespace UITweenHelper {

// The button is invisible for two seconds, fades in, and only then takes taps.
KoVoid FadeNoInteractiveButton(Handle<Button> button);

}  // namespace UITweenHelper

struct ESNoThanksBtnViewComponent final : BoundView {
    Bound<Button> E_ButtonButton{*this, "E_Button"};
    Bound<Text> E_ButtonText{*this, "E_Button"};
};

struct ESNoThanksBtn final : Widget<ESNoThanksBtnViewComponent> {
    TypeId windowId = nullptr;
};

namespace ESNoThanksBtnSystem {

void RegisterUIEvent(ESNoThanksBtn& self);
// Remembers the window when the context is its record, and starts the fade in any case.
void ShowWindow(ESNoThanksBtn& self, Entity* context);
// Hides that window and counts towards the next interstitial.
void OnClose(ESNoThanksBtn& self);

}  // namespace ESNoThanksBtnSystem
}  // namespace game

// The popup that presents a new truck. Closing it is what puts the truck to work.
#pragma once

#include "ui/kit/popup.h"

namespace game {

struct Producer;

struct UINewProducerUnlockViewComponent final : PopupView {
    Bound<Text> E_TextText{*this, "Panel/Bg/Image (1)/E_Text"};
    Bound<Image> E_LightImage{*this, "Panel/E_Light"};
    Bound<Image> E_UnlockItemImage{*this, "Panel/E_UnlockItem"};
    Bound<Image> E_DescBgImage{*this, "Panel/E_DescBg"};
    Bound<Text> E_DescText{*this, "Panel/E_DescBg/E_Desc"};
};

struct UINewProducerUnlock final : Widget<UINewProducerUnlockViewComponent> {
    Ref<Producer> data;
};

// Signalled through the scene's ObjectWait each time the popup has hidden.
struct Wait_UIUINewProducerUnlockHide {
    int Error = 0;
};

namespace UINewProducerUnlockSystem {

void RegisterUIEvent(UINewProducerUnlock& self);
void ShowWindow(UINewProducerUnlock& self, Entity* context);
void OnClose(UINewProducerUnlock& self);
// Runs once the close animation has ended, and confirms the producer.
void HiedWindow(UINewProducerUnlock& self);

}  // namespace UINewProducerUnlockSystem

IAUIEventHandler UINewProducerUnlockEventHandler();

}  // namespace game

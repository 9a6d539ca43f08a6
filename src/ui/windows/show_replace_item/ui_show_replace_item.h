// Congratulates the player on a truck's new dish.
#pragma once

#include "ui/kit/widgets/close_buttons.h"
#include "ui/kit/window.h"

namespace game {

// A declaration is enough here, as the header uses the type only inside Ref. Code that reads the
// producer includes its full header.
struct Producer;

struct UIShowReplaceItemViewComponent final : WindowView {
    Bound<Image> E_BlackBGImage{*this, "E_BlackBG"};
    Bound<Image> E_BgLight1Image{*this, "E_BgLight1"};
    Bound<Image> E_ItemImageImage{*this, "ItemRoot/E_ItemImage"};
    Bound<Text> E_ShowChosenItemTextText{*this, "E_ShowChosenItemText"};
    Bound<Text> E_CongratulationsTextText{*this, "E_CongratulationsText"};
    Nested<game::ESCloseBtn1> ESCloseBtn1{*this, "ES_CloseBtn1"};
};

struct UIShowReplaceItem final : Widget<UIShowReplaceItemViewComponent> {
    // The producer, not the dish: what it makes is looked up again whenever it is needed.
    Ref<Producer> data;
};

namespace UIShowReplaceItemSystem {

void RegisterUIEvent(UIShowReplaceItem& self);
// The context is the producer. If it cannot be taken, nothing is redrawn.
void ShowWindow(UIShowReplaceItem& self, Entity* context);
void Refresh(UIShowReplaceItem& self);
void OnClose(UIShowReplaceItem& self);

}  // namespace UIShowReplaceItemSystem

IAUIEventHandler UIShowReplaceItemEventHandler();

}  // namespace game

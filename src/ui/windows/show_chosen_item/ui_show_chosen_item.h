// Shows the card that has just been turned over, large, on top of the dish choice.
#pragma once

#include "ui/kit/widgets/action_buttons.h"
#include "ui/kit/window.h"
#include "ui/windows/new_producer_choose_item/es_producer_choose_item.h"

namespace game {

struct UIShowChosenItemViewComponent final : WindowView {
    Bound<Image> E_BlackBGImage{*this, "E_BlackBG"};
    Bound<Image> E_BgLight1Image{*this, "E_BgLight1"};
    Bound<Text> E_ShowChosenItemTextText{*this, "E_ShowChosenItemText"};
    Nested<game::ESProducerChooseItem> ESProducerChooseItem{*this, "ES_ProducerChooseItem"};
    Nested<game::ESGetBtn> ESGetBtn{*this, "ES_GetBtn"};
};

struct UIShowChosenItem final : Widget<UIShowChosenItemViewComponent> {
    Ref<ESProducerChooseItem> currentChosenItem;  // the choice's card, of which the popup's own is a picture
};

namespace UIShowChosenItemSystem {

void RegisterUIEvent(UIShowChosenItem& self);
void ShowWindow(UIShowChosenItem& self, Entity* context);
void Refresh(UIShowChosenItem& self);
void OnGet(UIShowChosenItem& self);

}  // namespace UIShowChosenItemSystem

IAUIEventHandler UIShowChosenItemEventHandler();

}  // namespace game

// The card of one dish in the collection book. It pays the dish's gems by itself, the first time it is shown.
#pragma once

#include "ui/kit/popup.h"

namespace game {

struct Illustrated;

struct UIFoodInfoViewComponent final : NotedPopupView {
    Bound<Image> E_FoodItemBg{*this, "Panel/E_FoodItemBg"};
    Bound<Image> E_FoodItemIcon{*this, "Panel/E_FoodItemBg/E_FoodItemIcon"};
    Bound<Text> E_FoodItemName{*this, "Panel/E_FoodItemName"};
    Bound<Image> E_GemPrise{*this, "Panel/E_GemPrise"};
    Bound<Text> E_FoodDescText{*this, "Panel/E_FoodDescText"};
    Bound<Image> E_GemGet{*this, "Panel/GemGetBg/E_GemGet"};
    Bound<Image> E_Mark{*this, "Panel/GemGetBg/E_Mark"};
    Bound<Text> E_Desc{*this, "Panel/GemGetBg/E_Desc"};
};

struct UIFoodInfo final : Widget<UIFoodInfoViewComponent> {
    Ref<Illustrated> data;
};

namespace UIFoodInfoSystem {

void RegisterUIEvent(UIFoodInfo& self);
void ShowWindow(UIFoodInfo& self, Entity* context);
void Refresh(UIFoodInfo& self);
// Runs to its end even when the card is closed meanwhile.
KoVoid GetReward(UIFoodInfo& self);
// Back to the book.
KoVoid OnClose(UIFoodInfo& self);

}  // namespace UIFoodInfoSystem

IAUIEventHandler UIFoodInfoEventHandler();

}  // namespace game

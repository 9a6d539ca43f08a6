// Offers to make a customer's rare dish the truck's usual one: free the first time, then for an advertisement.
#pragma once

#include "ui/kit/widgets/action_buttons.h"
#include "ui/kit/widgets/ad_buttons.h"
#include "ui/kit/widgets/close_buttons.h"
#include "ui/kit/window.h"

namespace game {

struct Item;
struct Producer;

struct UIReplaceItemViewComponent final : WindowView {
    Bound<Image> E_BlackBGImage{*this, "E_BlackBG"};
    Bound<Text> E_TextText{*this, "Panel/Bg (1)/Image (1)/E_Text"};
    Bound<Text> E_TitleText{*this, "Panel/Bg (1)/TitleBg/E_Title"};
    Nested<game::ESCloseBtn1> ESCloseBtn1{*this, "Panel/Bg (1)/ES_CloseBtn1"};
    Bound<Text> E_DescText{*this, "Panel/E_Desc"};
    Bound<SceneObject> EG_Item{*this, "Panel/EG_Item"};
    Bound<Image> E_ItemImage{*this, "Panel/EG_Item/E_Item"};
    Bound<SceneObject> EG_ReplaceItem{*this, "Panel/EG_ReplaceItem"};
    Bound<Image> E_ReplaceItemImage{*this, "Panel/EG_ReplaceItem/E_ReplaceItem"};
    Nested<game::ESAdBtn> ESAdBtn{*this, "Panel/ES_AdBtn"};
    Nested<game::ESGetBtn> ESGetBtn{*this, "Panel/ES_GetBtn"};
};

struct UIReplaceItem final : Widget<UIReplaceItemViewComponent> {
    Ref<Item> data;  // its customer may walk off with it while the window is open, and the offer still stands
    Ref<Producer> producer;
    int itemId = 0;
};

namespace UIReplaceItemSystem {

void RegisterUIEvent(UIReplaceItem& self);
void ShowWindow(UIReplaceItem& self, Entity* context);
void Refresh(UIReplaceItem& self);
void RefreshItem(UIReplaceItem& self);
// Drops both pictures from the asset cache.
void ReleaseAsset(UIReplaceItem& self);

void OnGetReward(UIReplaceItem& self);
void OnGetAdReward(UIReplaceItem& self);
// Declining counts towards the next interstitial.
void OnCloseBtn(UIReplaceItem& self);
void OnClose(UIReplaceItem& self);
// Takes away the delivery cart that the item rides on, if it does.
void MineCarRemove(UIReplaceItem& self);

}  // namespace UIReplaceItemSystem

IAUIEventHandler UIReplaceItemEventHandler();

}  // namespace game

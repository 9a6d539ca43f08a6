// Offers what is in a caught gift, for an advertisement. The wait for the next gift begins when it closes.
#pragma once

#include "ui/kit/popup.h"
#include "ui/kit/widgets/action_buttons.h"
#include "ui/kit/widgets/ad_buttons.h"
#include "ui/kit/widgets/time_img.h"

namespace game {

struct FlyingObject;

struct UIFlyingObjectGiftViewComponent final : NotedPopupView {
    Bound<Image> E_LightImage{*this, "Panel/E_Light"};
    Bound<Image> E_UIIfnfoImage{*this, "Panel/E_UIIfnfo"};  // its children are the layouts of the kinds of gift
    Bound<Text> E_MoneyTextText{*this, "Panel/E_UIIfnfo/FreeMoney/E_MoneyText"};
    Nested<game::ESTimeImg> ESTimeImg{*this, "Panel/ES_TimeImg"};
    Nested<game::ESAdBtn> ESAdBtn{*this, "Panel/ES_AdBtn"};
    Nested<game::ESGetBtn> ESGetBtn{*this, "Panel/ES_GetBtn"};
};

struct UIFlyingObjectGift final : Widget<UIFlyingObjectGiftViewComponent> {
    Ref<FlyingObject> data;
};

namespace UIFlyingObjectGiftSystem {

void RegisterUIEvent(UIFlyingObjectGift& self);
void ShowWindow(UIFlyingObjectGift& self, Entity* context);
void Refresh(UIFlyingObjectGift& self);
void OnAd(UIFlyingObjectGift& self);
// The reward without an advertisement. Its button is kept hidden.
void OnGet(UIFlyingObjectGift& self);
void ClaimAdReward(UIFlyingObjectGift& self);
void FlyParticle(UIFlyingObjectGift& self);
void OnCloseBtn(UIFlyingObjectGift& self);
void OnClose(UIFlyingObjectGift& self);

}  // namespace UIFlyingObjectGiftSystem

IAUIEventHandler UIFlyingObjectGiftEventHandler();

}  // namespace game

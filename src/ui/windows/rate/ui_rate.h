// Asks the player to rate the game. Nothing in the game opens it.
#pragma once

#include "ui/kit/controls.h"
#include "ui/kit/window.h"

namespace game {

struct RateFeatureActivateEvent;

struct UIRateViewComponent final : WindowView {
    Bound<Button> E_YesButton{*this, "EG_Image/E_YesButton"};
    Bound<Button> E_NoButton{*this, "EG_Image/E_NoButton"};
    Bound<RectTransform> EG_Image{*this, "EG_Image"};
    Bound<Text> E_Title{*this, "EG_Image/E_Title"};
    Bound<Text> E_DescText{*this, "EG_Image/E_DescText"};
    Bound<Text> E_Yes{*this, "EG_Image/E_YesButton/E_Yes"};
    Bound<Text> E_No{*this, "EG_Image/E_NoButton/E_No"};
};
struct UIRate final : Widget<UIRateViewComponent> {};

namespace UIRateSystem {

void RegisterUIEvent(UIRate& self);
void OnYes(UIRate& self);
void OnNo(UIRate& self);
void OnClose(UIRate& self);

}  // namespace UIRateSystem

IAUIEventHandler UIRateEventHandler();

// The game does not ask by itself when the rating switch turns on.
inline void RateFeatureActivateEventUIRateShow(EntityScene&, const RateFeatureActivateEvent&) {}

}  // namespace game

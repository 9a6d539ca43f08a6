// The round buttons and countdowns of the boosts, and the icons of the money offers.
//
// A widget that was shown without its boost stays unbound, and does nothing.
#pragma once

#include "ui/kit/widgets/ad_buttons.h"
#include "ui/kit/widgets/bars.h"

namespace game {

struct FlyingObject;
struct SideBarAd;
struct SideBarInformation;
struct SideBarSelectiveFeature;

// A button while the boost is on offer, and a countdown while it runs.
struct SideBarBoostView : BoundView {
    Nested<game::ESAdCountBtn1> ESAdCountBtn1{*this, "ES_AdCountBtn1"};
    Bound<RectTransform> EG_TimeInfoRectTransform{*this, "EG_TimeInfo"};
    Nested<game::ESProgressBar> ESProgressBar{*this, "EG_TimeInfo/Bg/ES_ProgressBar"};
    Bound<Text> E_TimeTextText{*this, "EG_TimeInfo/Bg/E_TimeText"};
};

struct ESSideBarAdViewComponent final : SideBarBoostView {
    Bound<Image> E_IconImage{*this, "EG_TimeInfo/Bg/E_Icon"};
};
struct ESSideBarAd final : Widget<ESSideBarAdViewComponent> {
    void Update();

    Ref<SideBarAd> data;
};

namespace ESSideBarAdSystem {

void RegisterUIEvent(ESSideBarAd& self);
void ShowWindow(ESSideBarAd& self, Entity* context);
void Refresh(ESSideBarAd& self);
void RefreshTimeText(ESSideBarAd& self);
void OnAdDouble(ESSideBarAd& self);

}  // namespace ESSideBarAdSystem

struct ESSideBarSelectFeatureViewComponent final : SideBarBoostView {
    Bound<Image> E_ImageImage{*this, "EG_TimeInfo/Bg/E_Image"};
};
struct ESSideBarSelectFeature final : Widget<ESSideBarSelectFeatureViewComponent> {
    void Update();

    Ref<SideBarSelectiveFeature> data;
};

namespace ESSideBarSelectFeatureSystem {

void RegisterUIEvent(ESSideBarSelectFeature& self);
void ShowWindow(ESSideBarSelectFeature& self, Entity* context);
// May hide the button, but never shows it: each offer is made once, by RefreshESAdCountBtn1.
void Refresh(ESSideBarSelectFeature& self);
void RefreshESAdCountBtn1(ESSideBarSelectFeature& self);
void RefreshTimeText(ESSideBarSelectFeature& self);
void OnClick(ESSideBarSelectFeature& self);

}  // namespace ESSideBarSelectFeatureSystem

struct ESFlyingObjectCountDownViewComponent final : BoundView {
    Bound<Image> E_CountDownImage{*this, "E_CountDown"};
    Bound<Text> E_TimeCountDownTextText{*this, "E_CountDown/E_TimeCountDownText"};
};
struct ESFlyingObjectCountDown final : Widget<ESFlyingObjectCountDownViewComponent> {
    void Update();

    Ref<FlyingObject> data;
};

namespace ESFlyingObjectCountDownSystem {

void ShowWindow(ESFlyingObjectCountDown& self, Entity* context);
void Refresh(ESFlyingObjectCountDown& self);
void RefreshTimeText(ESFlyingObjectCountDown& self);

}  // namespace ESFlyingObjectCountDownSystem

struct ESSideBarInformationViewComponent final : BoundView {
    Bound<Button> E_ButtonButton{*this, "E_Button"};
    Bound<Image> E_ButtonImage{*this, "E_Button"};
};

// Lives from its offer's spawn until it is tapped.
struct ESSideBarInformation final : Widget<ESSideBarInformationViewComponent> {
    void Destroy();

    Handle<SceneObject> obj;
    Ref<SideBarInformation> data;
};

namespace ESSideBarInformationSystem {

KoVoid Load(ESSideBarInformation& self, SideBarInformation& offer, Handle<SceneObject> parent);
void RegisterUIEvent(ESSideBarInformation& self);
void OnBtn(ESSideBarInformation& self);

}  // namespace ESSideBarInformationSystem
}  // namespace game

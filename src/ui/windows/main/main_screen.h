// The window that stays over the town. It binds its widgets to the model; refresh_handlers.h keeps them up to date.
#pragma once

#include "ui/kit/widgets/time_img.h"
#include "ui/kit/window.h"
#include "ui/windows/main/feature_buttons.h"
#include "ui/windows/main/sale_button.h"
#include "ui/windows/main/side_bar.h"
#include "ui/windows/main/store_buttons.h"
#include "ui/windows/main/world_navigation.h"
#include "ui/windows/main/world_progress_bar.h"

namespace game {

struct UIMainViewComponent final : WindowView {
    Nested<game::ESSettingBtn> ESSettingBtn{*this, "Panel/ES_SettingBtn"};
    Nested<game::ESNewProductionLineUnlockInfo> ESNewProductionLineUnlockInfo{*this,
                                                                              "Panel/ES_NewProductionLineUnlockInfo"};
    Bound<Image> E_BgImage{*this, "Panel/Image/E_Bg"};
    Nested<game::ESAchievementBtn> ESAchievementBtn{*this, "Panel/Image/ES_AchievementBtn"};
    Nested<game::ESResearchBtn> ESResearchBtn{*this, "Panel/Image/ES_ResearchBtn"};
    Nested<game::ESIllustratedBtn> ESIllustratedBtn{*this, "Panel/Image/ES_IllustratedBtn"};
    Nested<game::ESStoreBtn> ESStoreBtn{*this, "Panel/Image/ES_StoreBtn"};
    Nested<game::ESSaleBtn> ESSaleBtn{*this, "Panel/Image/ES_SaleBtn"};
    Bound<Image> E_DownAdImage{*this, "Panel/Image/E_DownAd"};
    Nested<game::ESStoreAdGem> ESStoreAdGem{*this, "Panel/Image/E_DownAd/ES_StoreAdGem"};
    Nested<ESSideBarAd> ESSideBarAdDoubleIncome{*this, "Panel/Image/E_DownAd/ES_SideBarAdDoubleIncome"};
    Nested<ESSideBarAd> ESSideBarAdDoubleSpeed{*this, "Panel/Image/E_DownAd/ES_SideBarAdDoubleSpeed"};
    Nested<ESSideBarSelectFeature> ESSideBarSelectFeatureReduce{*this,
                                                                "Panel/Image/E_DownAd/ES_SideBarSelectFeatureReduce"};
    Nested<ESSideBarSelectFeature> ESSideBarSelectFeatureCrazy{*this,
                                                               "Panel/Image/E_DownAd/ES_SideBarSelectFeatureCrazy"};
    Nested<ESFlyingObjectCountDown> ESFlyingObjectSpeedUpCountDown{
        *this, "Panel/Image/E_DownAd/ES_FlyingObjectSpeedUpCountDown"};
    Nested<ESFlyingObjectCountDown> ESFlyingObjectAutoCollectCountDown{
        *this, "Panel/Image/E_DownAd/ES_FlyingObjectAutoCollectCountDown"};
    Bound<RectTransform> EG_LeftGroupRectTransform{*this, "Panel/Image/EG_LeftGroup"};
    Nested<game::ESPreWorldBtn> ESPreWorldBtn{*this, "Panel/ES_PreWorldBtn"};
    Nested<game::ESNextWorldBtn> ESNextWorldBtn{*this, "Panel/ES_NextWorldBtn"};
    Nested<game::ESWorldProgressBar> ESWorldProgressBar{*this, "Panel/ES_WorldProgressBar"};
    Nested<game::ESNextNewWorldBtn> ESNextNewWorldBtn{*this, "Panel/ES_NextNewWorldBtn"};
    Nested<game::ESNoAdBtn> ESNoAdBtn{*this, "Panel/ES_NoAdBtn"};
    Nested<ESTimeImg> ESTimeImgProfitBoostCountDown{*this, "Panel/ES_TimeImgProfitBoostCountDown"};
};

// The icons of the live offers are its children.
struct UIMain final : Widget<UIMainViewComponent> {};

// Null until its first show; a hidden one is found.
[[nodiscard]] UIMain* MainScreen();

namespace UIMainSystem {

void RegisterUIEvent(UIMain& self);
void ShowWindow(UIMain& self, Entity* context);
// Lets the countdowns of a loaded save tick on. One that ticks already is left alone.
void CheckAction(UIMain& self);

// Collects as a tap on the sale button does. Does nothing without a main screen.
void OnSaleMoney(UIMain* self);
void CreateSideBarInformation(UIMain& self, SideBarInformation& offer);

// All that depends on money.
void Refresh(UIMain& self);
void RefreshCurrentWorld(UIMain& self);

void RefreshSaleMoney(UIMain& self);
void RefreshResearchRedDot(UIMain& self);
void RefreshSwitchWorldButton(UIMain& self);
void RefreshWorldProgress(UIMain& self);
void RefreshNewProductionLineUnlock(UIMain& self);
void RefreshNextNewWorldGuide(UIMain& self);
void RefreshStore(UIMain& self);
void RefreshStoreAdGem(UIMain& self);
void RefreshNoAd(UIMain& self);
void RefreshAchievement(UIMain& self);
void RefreshSideBarSelectiveFeatureReduceTimes(UIMain& self);
void RefreshSideBarSelectiveFeatureDoubleIncome(UIMain& self);
void RefreshIllustratedBtn(UIMain& self);

}  // namespace UIMainSystem

IAUIEventHandler UIMainEventHandler();

}  // namespace game

// A piece of good news from the side bar. Closing it pays; an advertisement pays several times as much.
#pragma once

#include "ui/kit/popup.h"
#include "ui/kit/widgets/ad_buttons.h"
#include "ui/kit/widgets/price_buttons.h"

namespace game {

struct SideBarInformation;

struct UISideBarInformationViewComponent final : OfferView {
    Nested<game::ESMoneyText> ESMoneyText{*this, "Panel/Reward/ES_MoneyText_Information"};
    Nested<game::ESAdCurrencyValueBtn> ESAdCurrencyValueBtn{*this, "Panel/ES_AdCurrencyValueBtn_Information"};
    // Never shown: it marks where the coins start.
    Nested<game::ESMoneyBtn> ESMoneyBtn{*this, "Panel/ES_MoneyBtn_Information"};
};

struct UISideBarInformation final : Widget<UISideBarInformationViewComponent> {
    Ref<SideBarInformation> data;  // empty once it has been taken
};

namespace UISideBarInformationSystem {

void RegisterUIEvent(UISideBarInformation& self);
void ShowWindow(UISideBarInformation& self, Entity* context);
void Refresh(UISideBarInformation& self);
// Both pay by the income of that moment, which need not be the amount shown.
void OnGetAdReward(UISideBarInformation& self);
void OnGetReward(UISideBarInformation& self);
void OnClose(UISideBarInformation& self);

}  // namespace UISideBarInformationSystem

IAUIEventHandler UISideBarInformationEventHandler();

}  // namespace game

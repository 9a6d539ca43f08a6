// What the trucks earned during an absence. Closing it pays that; an advertisement pays a multiple.
#pragma once

#include "ui/kit/popup.h"
#include "ui/kit/widgets/ad_buttons.h"
#include "ui/kit/widgets/texts.h"

namespace game {

struct AppFocusEvent;

struct UIOfflineRevenueViewComponent final : OfferView {
    Nested<game::ESMoneyText> ESMoneyText{*this, "Panel/Reward/ES_MoneyText_OfflineRevenue"};
    Nested<game::ESAdCurrencyValueBtn> ESAdCurrencyValueBtn{*this, "Panel/Reward/ES_AdCurrencyValueBtn_OfflineRevenue"};
};

struct UIOfflineRevenue final : Widget<UIOfflineRevenueViewComponent> {};

namespace UIOfflineRevenueSystem {

void RegisterUIEvent(UIOfflineRevenue& self);
void ShowWindow(UIOfflineRevenue& self, Entity* context);
void OnGetReward(UIOfflineRevenue& self);
void OnGetAdReward(UIOfflineRevenue& self);
void FlyParticle(UIOfflineRevenue& self);
void OnClose(UIOfflineRevenue& self);

}  // namespace UIOfflineRevenueSystem

namespace UIOfflineIncomeHelper {

// Only when there is something to collect. An offer that is still up keeps its amount.
KoTask<> ShowOfflineIncome(EntityScene& scene);

}  // namespace UIOfflineIncomeHelper

KoTask<> AppFocusEventOfflineIncomeShow(EntityScene& scene, AppFocusEvent event);

IAUIEventHandler UIOfflineRevenueEventHandler();

}  // namespace game

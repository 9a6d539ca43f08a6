// The three kinds of offer on the store's shelves. Each grant opens the reward popup.
#pragma once

#include "ui/kit/widgets/ad_buttons.h"
#include "ui/kit/widgets/price_buttons.h"

namespace game {

struct GemTradeAdItem;
struct ProfitBoostPurchaseItem;
struct TimeWrapPurchaseItem;

struct ESGemTradeAdItemViewComponent final : BoundView {
    Nested<game::ESAdCountBtn> ESAdCountBtn{*this, "ES_AdCountBtn"};
    Nested<game::ESAdCountGrayBtn> ESAdCountGrayBtn{*this, "ES_AdCountGrayBtn"};
    Bound<Text> E_RewardText{*this, "E_Reward"};
    Bound<Image> E_ImageImage{*this, "E_Image"};
};
struct ESGemTradeAdItem final : Widget<ESGemTradeAdItemViewComponent> {
    Ref<GemTradeAdItem> data;
};

namespace ESGemTradeAdItemSystem {

void RegisterUIEvent(ESGemTradeAdItem& self);
void ShowWindow(ESGemTradeAdItem& self);
// The count is of the claims that are left today.
void Refresh(ESGemTradeAdItem& self);
void OnGemTradeAdItem(ESGemTradeAdItem& self);

}  // namespace ESGemTradeAdItemSystem

struct GemOfferView : BoundView {
    Nested<game::ESTimeText> ESTimeText{*this, "ES_TimeText"};
    Nested<game::ESGemBtn> ESGemBtn{*this, "ES_GemBtn"};
    Bound<Image> E_ImageImage{*this, "E_Image"};
};

struct ESTimeWrapPurchaseItemViewComponent final : GemOfferView {
    Nested<game::ESMoneyText> ESMoneyText{*this, "ES_MoneyText"};
};
struct ESTimeWrapPurchaseItem final : Widget<ESTimeWrapPurchaseItemViewComponent> {
    Ref<TimeWrapPurchaseItem> data;
};

namespace ESTimeWrapPurchaseItemSystem {

void RegisterUIEvent(ESTimeWrapPurchaseItem& self);
// The money shown is that of this moment; a purchase works it out again.
void ShowWindow(ESTimeWrapPurchaseItem& self);
void OnPurchaseItem(ESTimeWrapPurchaseItem& self);

}  // namespace ESTimeWrapPurchaseItemSystem

struct ESProfitBoostPurchaseItemViewComponent final : GemOfferView {};
struct ESProfitBoostPurchaseItem final : Widget<ESProfitBoostPurchaseItemViewComponent> {
    Ref<ProfitBoostPurchaseItem> data;
};

namespace ESProfitBoostPurchaseItemSystem {

void RegisterUIEvent(ESProfitBoostPurchaseItem& self);
void ShowWindow(ESProfitBoostPurchaseItem& self);
void OnPurchaseItem(ESProfitBoostPurchaseItem& self);

}  // namespace ESProfitBoostPurchaseItemSystem
}  // namespace game

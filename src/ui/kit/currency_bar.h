// The strip that shows money, income per second and gems. It polls nothing: each text changes when it is told to.
#pragma once

#include "ui/kit/widgets/texts.h"
#include "ui/kit/window.h"

namespace game {

struct ESTotalIncomePerSecondInfoViewComponent final : BoundView {
    Bound<Text> E_TotalIncomePerSecondTextText{*this, "E_TotalIncomePerSecondText"};
};
struct ESTotalIncomePerSecondInfo final : Widget<ESTotalIncomePerSecondInfoViewComponent> {};

namespace ESTotalIncomePerSecondInfoSystem {

// Both show what the current world earns.
void ShowWindow(ESTotalIncomePerSecondInfo& self);
void Refresh(ESTotalIncomePerSecondInfo& self);

}  // namespace ESTotalIncomePerSecondInfoSystem

// The bar window has one, and the store another. The template is ui/currency_bar/bar.
struct ESCurrencyBarViewComponent final : BoundView {
    Bound<Image> E_MoneyBgImage{*this, "E_MoneyBg"};
    Nested<game::ESMoneyText> ESMoneyText{*this, "E_MoneyBg/ES_MoneyText"};
    Nested<game::ESTotalIncomePerSecondInfo> ESTotalIncomePerSecondInfo{*this, "E_MoneyBg/ES_TotalIncomePerSecondInfo"};
    Bound<Image> E_MoneyFlyImageImage{*this, "E_MoneyBg/E_MoneyFlyImage"};
    Bound<Image> E_GemBgImage{*this, "E_GemBg"};
    Nested<game::ESGemText> ESGemText{*this, "E_GemBg/ES_GemText"};
    Bound<Image> E_GemFlyImageImage{*this, "E_GemBg/E_GemFlyImage"};
    Bound<Image> E_CustomerCountBgImage{*this, "E_CustomerCountBg"};
    Bound<Text> E_CustomerTextText{*this, "E_CustomerCountBg/E_CustomerText"};
    Bound<Image> E_CustomerImageImage{*this, "E_CustomerCountBg/E_CustomerImage"};
};
struct ESCurrencyBar final : Widget<ESCurrencyBarViewComponent> {};

namespace ESCurrencyBarSystem {

// Fills all three texts.
void ShowWindow(ESCurrencyBar& self);
// Money and gems. Each one's box appears once the player has first held some.
void Refresh(ESCurrencyBar& self);
void RefreshMoney(ESCurrencyBar& self);
void RefreshDiamond(ESCurrencyBar& self);

// Both open the store.
void OnStoreToMoney(ESCurrencyBar& self);
void OnStoreToGem(ESCurrencyBar& self);

}  // namespace ESCurrencyBarSystem

struct UICurrencyBarViewComponent final : WindowView {
    Nested<game::ESCurrencyBar> ESCurrencyBar{*this, "ES_CurrencyBar"};
};
struct UICurrencyBar final : Widget<UICurrencyBarViewComponent> {};

namespace UICurrencyBarSystem {

void ShowWindow(UICurrencyBar& self, Entity* context);
void RefreshPerSecondTotalIncome(UICurrencyBar& self);
void SetUnderRootAsParent(UICurrencyBar& self);
void SetOtherRootAsParent(UICurrencyBar& self);

// The coin or the gem on the bar window, where fly-outs end. Throws until that window has been shown.
[[nodiscard]] SceneObject& LandingPoint(bool isMoney);

}  // namespace UICurrencyBarSystem

IAUIEventHandler UICurrencyBarEventHandler();

// For event handlers: each brings one text of the bar window up to date, if there is such a window yet.
namespace CurrencyBar {

void RefreshMoney();
void RefreshGems();
void RefreshIncome();

}  // namespace CurrencyBar

// The handler of any event whose only bearing on the interface is a change of income.
template <class Event>
void UICurrencyBarRefreshOn(EntityScene&, const Event&) {
    CurrencyBar::RefreshIncome();
}

}  // namespace game

/*
 * Fills the money, gem and income texts from the player, the game stats and the current world, and
 * gives event handlers a way to reach the one bar window. A call from outside looks the window up
 * first; the refreshers quietly do nothing without it, while the landing point of a fly-out
 * insists on it. From the window, control passes down to the nested bar and then to its income
 * widget, each reading the model afresh, since no value is kept here.
 */
#include "ui/kit/currency_bar.h"

#include "client/rich_text_helper.h"
#include "config/number_text.h"
#include "config/text_keys.h"
#include "core/root.h"
#include "model/economy/numerical_calculation.h"
#include "model/player/game_stats.h"
#include "model/player/player_info.h"
#include "model/world/world_component.h"

namespace game {

struct UIInGameStore;

namespace {

using NumberUnitConversion::ToUnit;

// Null both when the scene has no UIComponent and when GetWindow finds no bar, so callers must
// test the result or wrap it in Checked.
UICurrencyBar* BarWindow() {
    const auto* windows = Root::Scene().GetComponent<UIComponent>();
    return windows ? windows->GetWindow<UICurrencyBar>() : nullptr;
}

// Starts the show as a coroutine and returns at once, so a caller can't count on the store being
// up afterwards.
void OpenStore() { Windows().ShowWindowVoid(TypeIdOf<UIInGameStore>(), nullptr).Coroutine(); }

}  // namespace

void ESTotalIncomePerSecondInfoSystem::ShowWindow(ESTotalIncomePerSecondInfo& self) { Refresh(self); }

void ESTotalIncomePerSecondInfoSystem::Refresh(ESTotalIncomePerSecondInfo& self) {
    const World& world = *CurrentWorldOf(self);
    const double income = NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecondPerWorld(world);
    RichTextHelper::SetTextL10N(self.View().E_TotalIncomePerSecondTextText, TextKey::kIncomePerSecond,
                                {ToUnit(income)});
}

namespace ESCurrencyBarSystem {

// Refresh leaves the income out, so it has to be filled here as well.
void ShowWindow(ESCurrencyBar& self) {
    ESTotalIncomePerSecondInfoSystem::ShowWindow(*self.View().ESTotalIncomePerSecondInfo);
    Refresh(self);
}

void Refresh(ESCurrencyBar& self) {
    RefreshMoney(self);
    RefreshDiamond(self);
}

void RefreshMoney(ESCurrencyBar& self) {
    const auto& view = self.View();
    // The income text and the coin that fly-outs aim at sit under this box in the template, so
    // they stay hidden with it until hasGotMoney is set.
    view.E_MoneyBgImage.SetActive(GameStatsOf(self).hasGotMoney);
    view.ESMoneyText->View().E_MoneyValueTextText->SetText(ToUnit(PlayerOf(self).Money()));
}

void RefreshDiamond(ESCurrencyBar& self) {
    const auto& view = self.View();
    view.E_GemBgImage.SetActive(GameStatsOf(self).hasGotGem);
    view.ESGemText->View().E_GemValueTextText->SetText(ToUnit(PlayerOf(self).Gem()));
}

void OnStoreToMoney(ESCurrencyBar&) { OpenStore(); }
void OnStoreToGem(ESCurrencyBar&) { OpenStore(); }

}  // namespace ESCurrencyBarSystem

namespace UICurrencyBarSystem {

void ShowWindow(UICurrencyBar& self, Entity*) { ESCurrencyBarSystem::ShowWindow(*self.View().ESCurrencyBar); }

void RefreshPerSecondTotalIncome(UICurrencyBar& self) {
    ESTotalIncomePerSecondInfoSystem::Refresh(*self.View().ESCurrencyBar->View().ESTotalIncomePerSecondInfo);
}

void SetUnderRootAsParent(UICurrencyBar& self) { self.View().uiTransform->SetParent(Windows().UnderRoot, true); }
void SetOtherRootAsParent(UICurrencyBar& self) { self.View().uiTransform->SetParent(Windows().OtherRoot, true); }

// The result belongs to the bar window's view, so it should be used at once and not kept.
SceneObject& LandingPoint(bool isMoney) {
    const auto& bar = Checked(BarWindow()).View().ESCurrencyBar->View();
    return (isMoney ? bar.E_MoneyFlyImageImage : bar.E_GemFlyImageImage)->Object();
}

}  // namespace UICurrencyBarSystem

IAUIEventHandler UICurrencyBarEventHandler() {
    return WindowHandler<UICurrencyBar>{.layer = UIWindowType::Under, .show = UICurrencyBarSystem::ShowWindow};
}

namespace CurrencyBar {

void RefreshMoney() {
    if (UICurrencyBar* window = BarWindow()) ESCurrencyBarSystem::RefreshMoney(*window->View().ESCurrencyBar);
}

void RefreshGems() {
    if (UICurrencyBar* window = BarWindow()) ESCurrencyBarSystem::RefreshDiamond(*window->View().ESCurrencyBar);
}

void RefreshIncome() {
    if (UICurrencyBar* window = BarWindow()) UICurrencyBarSystem::RefreshPerSecondTotalIncome(*window);
}

}  // namespace CurrencyBar
}  // namespace game

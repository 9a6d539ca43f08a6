// The piggy bank's window, which pays out what has been put aside. Nothing in the game opens it.
#pragma once

#include "ui/kit/widgets/action_buttons.h"
#include "ui/kit/widgets/ad_buttons.h"
#include "ui/kit/widgets/close_buttons.h"
#include "ui/kit/window.h"

namespace game {

struct PiggyBankComponent;

// Refresh drives the bar: E_Progress is filled to the saved share, and E_ProgressMax is switched
// on once that share reaches 1.
struct ESProgressBarPiggyBankViewComponent final : BoundView {
    Bound<Image> E_Progress{*this, "E_Progress"};
    Bound<Image> E_ProgressMax{*this, "E_ProgressMax"};
    Bound<Text> E_MoneyText{*this, "E_MoneyText"};
    // Holds the amount of the next deposit with a plus sign in front, apart from the saved total
    // in E_MoneyText.
    Bound<Text> E_AddMoneyText{*this, "E_AddMoneyText"};
    Bound<Image> E_ProgressBg{*this, "E_ProgressBg"};
};
struct ESProgressBarPiggyBank final : Widget<ESProgressBarPiggyBankViewComponent> {};

namespace ESProgressBarPiggyBankSystem {

// Takes the raw sum and shortens it to a unit itself, so callers must not format it first.
void SetText(ESProgressBarPiggyBank& self, double saved);
void SetAddText(ESProgressBarPiggyBank& self, double nextStep);

}  // namespace ESProgressBarPiggyBankSystem

struct UIPiggyBankViewComponent final : WindowView {
    Nested<ESProgressBarPiggyBank> ES_ProgressBar{*this, "Panel/ES_ProgressBar_PiggyBank"};
    Nested<ESGetBtn> ES_GetBtn{*this, "Panel/ES_GetBtn"};
    // Takes the place of ES_GetBtn while nothing has been put aside. RegisterUIEvent gives it no
    // listener, so pressing it pays nothing.
    Nested<ESGetBtn> ES_GrayGetBtn{*this, "Panel/ES_GrayGetBtn_PiggyBank"};
    Nested<ESAdCurrencyValueBtn> ES_AdCurrencyValueBtn{*this, "Panel/ES_AdCurrencyValueBtn_PiggyBank"};
    Bound<Button> E_PiggyBankInfoBtn{*this, "Panel/E_PiggyBankInfoBtn"};
    Nested<ESCloseBtn1> ES_CloseBtn1{*this, "Panel/ES_CloseBtn1"};
    Bound<Image> E_BlackBG{*this, "E_BlackBG"};
    Bound<Text> E_Title{*this, "Panel/Bg/TitleBg/E_Title"};
    Bound<RectTransform> EG_BigImage{*this, "Panel/EG_BigImage"};
    Bound<Text> E_DescText{*this, "Panel/E_DescText"};
};

struct UIPiggyBank final : Widget<UIPiggyBankViewComponent> {
    // Set by ShowWindow. Refresh and the payouts dereference it without a check, so none of them
    // may run before the window has been shown.
    Ref<PiggyBankComponent> data;
};

namespace UIPiggyBankSystem {

void RegisterUIEvent(UIPiggyBank& self);
// Without a context, the scene's piggy bank.
void ShowWindow(UIPiggyBank& self, Entity* context);
// Reads the component once and does not follow it, so a deposit made while the window is open
// needs another call.
void Refresh(UIPiggyBank& self);
void OnGet(UIPiggyBank& self);
void OnAdGet(UIPiggyBank& self);
void OnInfoBtn(UIPiggyBank& self);
void OnClose(UIPiggyBank& self);

}  // namespace UIPiggyBankSystem

IAUIEventHandler UIPiggyBankEventHandler();

}  // namespace game

// A short break that ends in an interstitial, and pays for it. The game has nothing that opens it.
#pragma once

#include "ui/kit/widgets/action_buttons.h"
#include "ui/kit/window.h"

namespace game {

struct UIRestViewComponent final : WindowView {
    Bound<Image> E_ProgressBarImage{*this, "Bg2/E_ProgressBarBg/E_ProgressBar"};
    Bound<Button> E_OpenAdButtonButton{*this, "Bg2/E_OpenAdButton"};
    Bound<Text> E_RestMoneyTextText{*this, "Bg2/E_RestMoneyText"};
    Nested<game::ESGetBtn> ESGetBtnRest{*this, "Bg2/ES_GetBtnRest"};
    Bound<Image> E_BlackBGImage{*this, "E_BlackBG"};
    Bound<Text> E_RestTextText{*this, "Bg2/E_RestText"};
    Bound<Image> E_ProgressBarBgImage{*this, "Bg2/E_ProgressBarBg"};
};

struct UIRest final : Widget<UIRestViewComponent> {
    void Update();

    float duration = 0;   // seconds
    float countTime = 0;  // seconds
    bool isStart = false;
};

namespace UIRestSystem {

void RegisterUIEvent(UIRest& self);
void Refresh(UIRest& self);
[[nodiscard]] bool CanShowInterstitialAD(const UIRest& self);
void OnOpenAd(UIRest& self);
// Pays by the income of that moment, and only while the window is open.
void OnGet(UIRest& self);
// Also ends the countdown, so that no interstitial follows a break that is over.
void OnClose(UIRest& self);

}  // namespace UIRestSystem

// For the end of an interstitial.
void GetRestReward();

IAUIEventHandler UIRestEventHandler();

}  // namespace game

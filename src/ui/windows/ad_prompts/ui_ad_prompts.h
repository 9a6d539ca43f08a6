// The two notices about advertisements. Both hide themselves, and take no touches.
#pragma once

#include "ui/kit/controls.h"
#include "ui/kit/window.h"

namespace game {

// Counts down to an interstitial.
struct UIAdInterstitialTipViewComponent final : WindowView {
    Bound<Image> E_ProgressImage{*this, "E_AdInterstitialTip/E_Progress"};
    Bound<Image> E_ProgressBgImage{*this, "E_AdInterstitialTip/E_ProgressBg"};
};

struct UIAdInterstitialTip final : Widget<UIAdInterstitialTipViewComponent> {
    KoCancellationToken cancellationToken;
};

namespace UIAdInterstitialTipSystem {

KoVoid ShowTip(UIAdInterstitialTip& self);
// Ends the countdown, which would otherwise cut the next one short.
void HideWindow(UIAdInterstitialTip& self);

}  // namespace UIAdInterstitialTipSystem

IAUIEventHandler UIAdInterstitialTipEventHandler();

// Says that there is no rewarded advertisement to watch.
struct UIAdNotReadyViewComponent final : WindowView {
    Bound<Image> E_TextBgImage{*this, "Bg/E_TextBg"};
    Bound<Text> E_TipTextText{*this, "Bg/E_TextBg/E_TipText"};
};
struct UIAdNotReady final : Widget<UIAdNotReadyViewComponent> {};

namespace UIAdNotReadySystem {

KoVoid Show(UIAdNotReady& self);

}  // namespace UIAdNotReadySystem

IAUIEventHandler UIAdNotReadyEventHandler();

}  // namespace game

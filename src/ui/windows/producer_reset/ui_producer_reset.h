// Offers a truck at its last level a makeover: back to level 1, with a higher income for good.
#pragma once

#include "ui/kit/popup.h"
#include "ui/kit/widgets/action_buttons.h"
#include "ui/kit/widgets/ad_buttons.h"
#include "ui/kit/widgets/price_buttons.h"

namespace game {

struct Producer;

struct UIProducerResetViewComponent final : PopupView {
    Bound<Text> E_TextText{*this, "Panel/Bg/Image (1)/E_Text"};
    Bound<Image> E_ResetNowImageImage{*this, "Panel/MiddleArea/E_ResetNowImage"};
    Bound<Image> E_ArrowImage{*this, "Panel/MiddleArea/E_Arrow"};
    Bound<Image> E_ResetINextLevelImageImage{*this, "Panel/MiddleArea/E_ResetINextLevelImage"};
    Bound<Text> E_ResetNextLevelTextText{*this, "Panel/MiddleArea/E_ResetNextLevelText"};
    Bound<Text> E_DescTextText{*this, "Panel/MiddleArea/E_DescText"};
    Nested<game::ESGetBtn> ESGetBtn{*this, "Panel/ES_GetBtn"};
    Nested<game::ESGemBtn> ESGemBtn{*this, "Panel/ES_GemBtn"};
    Nested<game::ESGemGrayBtn> ESGemGrayBtn{*this, "Panel/ES_GemGrayBtn"};
    Nested<game::ESAdBtn> ESAdBtn{*this, "Panel/ES_AdBtn"};
};

// It does not follow the wallet while it is open.
struct UIProducerReset final : Widget<UIProducerResetViewComponent> {
    Ref<Producer> producer;
};

namespace UIProducerResetSystem {

void RegisterUIEvent(UIProducerReset& self);
// A picture that the tables lack is left out.
void ShowWindow(UIProducerReset& self, Entity* context);
void RefreshButton(UIProducerReset& self);

// Both pay the producer's price, which is nothing where the get button shows.
void OnGet(UIProducerReset& self);
void OnGem(UIProducerReset& self);
void OnAd(UIProducerReset& self);
// Declining counts towards the next interstitial.
void OnCloseBtn(UIProducerReset& self);
void OnClose(UIProducerReset& self);
void HideUpgrade3DView(UIProducerReset& self);

}  // namespace UIProducerResetSystem

IAUIEventHandler UIProducerResetEventHandler();

}  // namespace game

// The big button that moves the current world's takings into the wallet.
#pragma once

#include "client/guide_finger.h"
#include "ui/kit/widgets/texts.h"

namespace game {

struct ESSaleBtnViewComponent final : BoundView {
    Bound<Button> E_SaleButtonButton{*this, "E_SaleButton"};
    Bound<Image> E_SaleButtonImage{*this, "E_SaleButton"};
    Nested<game::ESMoneyText> ESMoneyText{*this, "E_SaleButton/ES_MoneyText"};
    Bound<Text> E_GetTextText{*this, "E_SaleButton/E_GetText"};
    Bound<Image> E_StateOneImage{*this, "E_SaleButton/E_StateOne"};
    Bound<Image> E_StateTwoImage{*this, "E_SaleButton/E_StateTwo"};
    Bound<Image> E_StateThreeImage{*this, "E_SaleButton/E_StateThree"};
    Bound<Image> E_GuideImage{*this, "E_Guide"};
};

struct ESSaleBtn final : Widget<ESSaleBtnViewComponent> {
    GuideFinger beginnerGuideFingerView;   // until the first collection
    GuideFinger beginnerGuideFingerView1;  // until the second
};

namespace ESSaleBtnSystem {

void RegisterUIEvent(ESSaleBtn& self);
void ShowWindow(ESSaleBtn& self, Entity* context);
void Refresh(ESSaleBtn& self);
void RefreshGuide(ESSaleBtn& self);
void RefreshGuide1(ESSaleBtn& self);
// The heap of coins grows with the number of uncollected sales.
void RefreshState(ESSaleBtn& self);
// Collecting nothing counts for nothing, and makes no sound.
void OnSale(ESSaleBtn& self);

}  // namespace ESSaleBtnSystem
}  // namespace game

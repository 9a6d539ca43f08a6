// The panel on a street that is still for sale. It shows once the street before it is built.
#pragma once

#include "ui/kit/widgets/action_buttons.h"
#include "ui/kit/widgets/price_buttons.h"

namespace game {

struct ProductionLine;

struct ESProductionLineUnlockInfoViewComponent final : BoundView {
    Bound<Image> E_BlackBGImage{*this, "E_BlackBG"};
    Bound<Text> E_DescText{*this, "E_Desc"};
    Nested<game::ESCanNotUnlockBtn> ESCanNotUnlockBtn{*this, "ES_CanNotUnlockBtn"};
    Nested<game::ESMoneyBtn> ESMoneyBtn{*this, "ES_MoneyBtn"};
    Nested<game::ESMoneyGrayBtn> ESMoneyGrayBtn{*this, "ES_MoneyGrayBtn"};
    Nested<game::ESFreeBtn> ESFreeBtn{*this, "ES_FreeBtn"};
};

struct ESProductionLineUnlockInfo final : Widget<ESProductionLineUnlockInfoViewComponent> {
    Ref<ProductionLine> data;
};

namespace ESProductionLineUnlockInfoSystem {

void RegisterUIEvent(ESProductionLineUnlockInfo& self);
// Does nothing unless the context is a production line.
void ShowWindow(ESProductionLineUnlockInfo& self, Entity* context);
void Refresh(ESProductionLineUnlockInfo& self);
void OnFree(ESProductionLineUnlockInfo& self);
void OnMoney(ESProductionLineUnlockInfo& self);

}  // namespace ESProductionLineUnlockInfoSystem

}  // namespace game

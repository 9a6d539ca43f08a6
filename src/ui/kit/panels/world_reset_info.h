// The panel that offers to start a finished world again. It is not on offer: every refresh leaves it hidden.
#pragma once

#include "ui/kit/widgets/price_buttons.h"

namespace game {

struct World;

struct ESWorldResetInfoViewComponent final : BoundView {
    Bound<Image> E_BlackBGImage{*this, "E_BlackBG"};
    Bound<Text> E_DescText{*this, "E_Desc"};
    Nested<game::ESMoneyUnlockBtn> ESMoneyUnlockBtn{*this, "ES_MoneyUnlockBtn"};
    Nested<game::ESMoneyUnlockGrayBtn> ESMoneyUnlockGrayBtn{*this, "ES_MoneyUnlockGrayBtn"};
};

struct ESWorldResetInfo final : Widget<ESWorldResetInfoViewComponent> {
    Ref<World> data;
};

namespace ESWorldResetInfoSystem {

void RegisterUIEvent(ESWorldResetInfo& self);
// Does nothing unless the context is a world.
void ShowWindow(ESWorldResetInfo& self, Entity* context);
void Refresh(ESWorldResetInfo& self);
void OnUnlock(ESWorldResetInfo& self);

}  // namespace ESWorldResetInfoSystem

}  // namespace game

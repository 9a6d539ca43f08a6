// The panel on a truck that is still for sale.
#pragma once

#include "ui/kit/widgets/action_buttons.h"
#include "ui/kit/widgets/price_buttons.h"

namespace game {

struct Producer;

struct ESProducerUnlockInfoViewComponent final : BoundView {
    Nested<game::ESCanNotUnlockBtn> ESCanNotUnlockBtn{*this, "ES_CanNotUnlockBtn"};
    Nested<game::ESMoneyBtn> ESMoneyBtn{*this, "ES_MoneyBtn"};
    Nested<game::ESMoneyGrayBtn> ESMoneyGrayBtn{*this, "ES_MoneyGrayBtn"};
};

struct ESProducerUnlockInfo final : Widget<ESProducerUnlockInfoViewComponent> {
    Ref<Producer> data;
};

namespace ESProducerUnlockInfoSystem {

void RegisterUIEvent(ESProducerUnlockInfo& self);
// Does nothing unless the context is a producer.
void ShowWindow(ESProducerUnlockInfo& self, Entity* context);
// Hides the panel for good once the producer is unlocked.
void Refresh(ESProducerUnlockInfo& self);
void OnMoney(ESProducerUnlockInfo& self);

}  // namespace ESProducerUnlockInfoSystem

}  // namespace game

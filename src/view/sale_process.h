// Where the game earns its money: the head of a truck's queue buys from the pile.
#pragma once

#include "view/producer_view.h"

namespace game::ProducerViewSaleProcessSystem {

// Safe to call whenever a sale may have become possible. A customer is served once, even with less than they wanted.
KoVoid StartSale(ProducerView& self);
KoVoid FlyMoneyText(ProducerView& self, Handle<SceneObject> from, double price);

}  // namespace game::ProducerViewSaleProcessSystem

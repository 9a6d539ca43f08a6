/*
 * Sells items from a producer's pile to the customer at the head of its queue, one at a time.
 * StartSale checks that a sale is possible, Serve hands over the items and sends the buyer off,
 * and TakePayment books the money for each. isSelling spans the whole of Serve, so calls that come
 * in during its waits return at once.
 */
#include "view/sale_process.h"

#include <algorithm>

#include "model/economy/numerical_calculation.h"
#include "model/world/item.h"
#include "model/world/people.h"
#include "model/world/producer.h"
#include "model/world/world.h"
#include "view/customer_process.h"
#include "view/item_stack_view.h"
#include "view/money_text.h"
#include "view/people_queue_view.h"
#include "view/people_view.h"
#include "view/production_process.h"

namespace game::ProducerViewSaleProcessSystem {
namespace {

namespace Stack = ItemStackViewComponentSystem;

// An item pays the income of this moment, not the price that it was made at.
void TakePayment(ProducerView& self, PeopleView& buyer) {
    const Producer& producer = ProducerViewSystem::GetProducer(self);
    PeopleViewSystem::MoneyParticle(buyer);
    const double price = NumericalCalculationComponentProducerSystem::GetProducerIncome(producer);
    FlyMoneyText(self, buyer.moneyParticleTransform, price);
    ++buyer.goodsIndex;
    WorldSystem::AddMoney(ProducerSystem::GetWorld(producer), price);
}

// Ends early when the buyer is disposed.
KoTask<> Serve(ProducerView& self, PeopleView& buyer, ItemStackComponentView& pile) {
    // Settled once, before the first wait: with 5 items and a buyer who still wants 3, 3 are sold;
    // with only 2 items, 2 are. What reaches the pile later is left for another sale.
    const int count = std::min(Stack::GetCount(pile), Stack::GetLeftCount(buyer.Require<ItemStackComponentView>()));
    for (int i = 0; i < count; ++i) {
        const Ref<Item> item = Stack::TakeTopItem(pile);
        if (!item) continue;
        co_await PeopleViewSystem::AddItem(buyer, *item);
        // Checked after the wait, before the buyer is touched again. The item just handed over is
        // then not paid for, and the queue steps below are skipped.
        if (buyer.IsDisposed()) co_return;
        TakePayment(self, buyer);
    }
    buyer.isWait = false;
    PeopleQueueComponentViewSystem::LeaveQueue(*self.peopleQueueComponentView);
    ProducerViewCustomerProcessSystem::Leave(self, buyer.RequireParent<People>());
    ProducerViewCustomerProcessSystem::RefreshCustomerQueue(self, 0);
}

}  // namespace

KoVoid StartSale(ProducerView& self) {
    if (self.isSelling) co_return;
    auto& pile = self.Require<ItemStackComponentView>();
    const Ref<People> head = PeopleQueueComponentViewSystem::PeekQueue(*self.peopleQueueComponentView);
    if (pile.itemList.empty() || !head) co_return;

    auto& buyer = head->Require<PeopleView>();
    // A head that isn't waiting can't buy yet, so the call goes to the production check instead.
    if (!buyer.isWait) {
        ProducerViewProductionProcessSystem::CheckStartProduction(self);
        co_return;
    }
    self.isSelling = true;
    co_await Serve(self, buyer, pile);
    self.isSelling = false;
}

KoVoid FlyMoneyText(ProducerView& self, Handle<SceneObject> from, double price) {
    // Only the text depends on `from`; TakePayment adds the money either way.
    if (from) co_await ShowMoneyText(self.DomainScene(), from->Position(), price, {});
}

}  // namespace game::ProducerViewSaleProcessSystem

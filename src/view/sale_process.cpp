#include "view/sale_process.h"

#include <algorithm>

#include "client/canvas_view.h"
#include "client/rich_text_helper.h"
#include "client/show_income_text.h"
#include "config/number_text.h"
#include "core/assets/game_object_pool_container.h"
#include "core/time/time_scale_component.h"
#include "engine/ui/text.h"
#include "model/economy/numerical_calculation.h"
#include "model/world/item.h"
#include "model/world/people.h"
#include "model/world/producer.h"
#include "model/world/world.h"
#include "view/customer_process.h"
#include "view/item_stack_view.h"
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
    const int count = std::min(Stack::GetCount(pile), Stack::GetLeftCount(buyer.Require<ItemStackComponentView>()));
    for (int i = 0; i < count; ++i) {
        const Ref<Item> item = Stack::TakeTopItem(pile);
        if (!item) continue;
        co_await PeopleViewSystem::AddItem(buyer, *item);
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
    if (!buyer.isWait) {
        ProducerViewProductionProcessSystem::CheckStartProduction(self);
        co_return;
    }
    self.isSelling = true;
    co_await Serve(self, buyer, pile);
    self.isSelling = false;
}

KoVoid FlyMoneyText(ProducerView& self, Handle<SceneObject> from, double price) {
    if (!from) co_return;
    const auto object = co_await GameObjectPoolContainerSystem::FetchAsync(
        ScenePool(), GameObjectPoolPath::FlyMoneyText,
        self.DomainScene().Require<CanvasViewComponent>().threeDCanvasTrans);
    TransformExtension::ResetLocal(*object);
    object->SetPosition(from->Position());
    const auto text = object->GetInChildren<engine::Text>();
    text->color.a = 1;
    text->SetText(RichTextHelper::GetMoneyFormat("+" + NumberUnitConversion::ToUnit(price)));

    const auto animation = object->GetInChildren<ShowIncomeText>();
    animation->ReStart();
    co_await WaitScaled(animation->GetLDuration());
    if (animation) animation->ReWind();
    GameObjectPoolContainerSystem::Recycle(ScenePool(), object);
}

}  // namespace game::ProducerViewSaleProcessSystem

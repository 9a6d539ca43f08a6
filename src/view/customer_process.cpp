/*
 * Runs a truck's customers from their first step to their last. StartCustomer creates them while
 * the queue has room, and each then walks in by itself through ToQueuePoint, which joins the queue
 * first and looks up its place on arrival. Whoever reaches the head is marked as waiting and
 * starts a sale. RefreshCustomerQueue later moves the others up through QueueMove, and Leave walks
 * a customer out and disposes it. LoadCustomerPath has to run first, as the walks use its points.
 * CustomerList holds everyone until Leave or StopCustomer removes them.
 */
#include "view/customer_process.h"

#include <algorithm>

#include "core/tasks/ko_task_helper.h"
#include "core/time/time_scale_component.h"
#include "core/util/random_generator.h"
#include "model/economy/numerical_calculation.h"
#include "model/world/people.h"
#include "model/world/producer.h"
#include "model/world/production_line.h"
#include "model/world/world_component.h"
#include "view/item_stack_view.h"
#include "view/people_queue_view.h"
#include "view/people_view.h"
#include "view/sale_process.h"
#include "view/view_parts.h"

namespace game::ProducerViewCustomerProcessSystem {
namespace {

namespace Queue = PeopleQueueComponentViewSystem;
using ProducerViewSaleProcessSystem::StartSale;
using ProducerViewSystem::GetProducer;

constexpr std::string_view kStartPoint = "路线/出生点";
constexpr std::string_view kArrivePoint1 = "路线/到达中1";
constexpr std::string_view kArrivePoint2 = "路线/到达中2";
constexpr std::string_view kLeavePoint1 = "路线/离开点1";
constexpr std::string_view kLeavePoint2 = "路线/离开点2";

constexpr float kSpawnShareOfItem = 0.8f;
constexpr std::int64_t kFullQueuePause = 100;

// The head is drawn in front.
void SortIntoSlot(const PeopleView& customer, int index) {
    // With a base of 10, the head gets 10 and the customer at index 2 gets 8.
    PeopleViewSystem::SetPeopleSortingOrder(customer, Config().TbPeopleConfig.PeopleSortingOrder - index);
}

// False when the customer was disposed on the way.
KoTask<bool> WalkThrough(PeopleView& customer, Handle<SceneObject> first, Handle<SceneObject> second) {
    // The second leg starts only after the first was completed, so an interrupted customer does
    // not set off again.
    if (!co_await PeopleViewSystem::Move(customer, first->Position())) co_return false;
    co_return co_await PeopleViewSystem::Move(customer, second->Position());
}

}  // namespace

void LoadCustomerPath(ProducerView& self) {
    // The points are looked up below the truck's unlocked object, which must be set by now.
    const SceneObject& truck = *self.unlockedTransform;
    self.CustomerStartPoint = truck.Find(kStartPoint);
    self.CustomerArrivePoint1 = truck.Find(kArrivePoint1);
    self.CustomerArrivePoint2 = truck.Find(kArrivePoint2);
    self.CustomerLeavePoint1 = truck.Find(kLeavePoint1);
    self.CustomerLeavePoint2 = truck.Find(kLeavePoint2);
}

KoVoid StartCustomer(ProducerView& self) {
    // The exchange tests and sets the flag in one step: a second call finds it true and leaves the
    // running loop alone.
    if (std::exchange(self.IsStartCustomer, true)) co_return;
    while (self.IsStartCustomer && !self.IsDisposed()) {
        // Each round has a fresh token, kept on the view for StopCustomer to cancel. The local
        // copy is the one this round tests.
        const auto spawnPause = self.KoCancellationToken1 = KoCancellationToken::Create();
        while (!KoTaskHelper::IsCancel(spawnPause) && !Queue::IsFull(*self.peopleQueueComponentView)) {
            const Ref<People> customer = co_await AddPeople(self);
            // Not awaited, so the next customer can appear while this one is still walking. The
            // place in the queue is taken before the walk, which lets IsFull count those on their
            // way.
            ToQueuePoint(self, *customer).Coroutine();
            co_await WaitScaled(ProductionTime(self), spawnPause);
            // The view may have gone during the pause, and the loop condition would read its
            // queue.
            if (self.IsDisposed()) co_return;
        }
        const auto fullPause = self.KoCancellationToken2 = KoCancellationToken::Create();
        // A full queue is looked at again after this short pause. Cancelling the pause ends the
        // whole coroutine, not just the round.
        co_await WaitScaled(kFullQueuePause, fullPause);
        if (KoTaskHelper::IsCancel(fullPause)) co_return;
    }
}

void StopCustomer(ProducerView& self) {
    self.IsStartCustomer = false;
    // The queue lets go of its customers before they are disposed below.
    Queue::ClearQueue(*self.peopleQueueComponentView);
    // In this order: the first sends the loop on into a fresh pause, which the second ends.
    self.KoCancellationToken1.Cancel();
    self.KoCancellationToken2.Cancel();
    // Taking the list out first keeps it steady while disposing wakes walks that may still be
    // under way.
    for (const Ref<People>& customer : std::exchange(self.CustomerList, {})) {
        if (customer) customer->Dispose();
    }
}

void StartDialogue(const ProducerView& self) {
    WithView(self.productionOperator.Get(), PeopleViewSystem::StartDialogue);
}

void StopDialogue(const ProducerView& self) { WithView(self.productionOperator.Get(), PeopleViewSystem::StopDialogue); }

std::int64_t ProductionTime(const ProducerView& self) {
    namespace Pace = NumericalCalculationComponentProducerOperatorSystem;
    const Producer& producer = GetProducer(self);
    const auto actions = static_cast<float>(Pace::GetAProductMaxCount(producer));
    // An item of 3 actions at 2 seconds each takes 6 seconds, so a customer comes about every 4800
    // milliseconds. The factor below 1 keeps arrivals slightly ahead of production.
    return ToMilliseconds(Pace::GetProductionOnceTime(producer) * actions * kSpawnShareOfItem);
}

int GetProducerUnlockCount(const ProducerView& self) {
    const auto& lines = CurrentWorldOf(self)->Require<ProductionLineComponent>();
    // The first truck is covered by CustomerCount itself, hence the minus one: with 3 trucks and a
    // CustomerCount of 4 the result is 6. It may exceed the number of kinds, and AddPeople clamps
    // it.
    return ProductionLineComponentSystem::GetUnlockProducerCount(lines) + Config().TbCommonConfig.CustomerCount - 1;
}

Vec3 CalCalculateTargetInfo(const ProducerView& self, int index) {
    // Trucks with odd ids have their queue stretching to the left, those with even ids to the
    // right. At an interval of 1.5, index 2 lies 3 units left of QueueTransform for an odd id.
    // Index 0 is QueueTransform's own position.
    const Vec3 towardsHead{ConfigIdOf(GetProducer(self)) % 2 != 0 ? 1.0f : -1.0f, 0};
    const float distance = Config().TbCommonConfig.CustomerQueueInterval * static_cast<float>(index);
    return self.peopleQueueComponentView->QueueTransform->Position() - towardsHead * distance;
}

KoTask<Ref<People>> AddPeople(ProducerView& self) {
    const auto& kinds = Config().TbPedestrian.DataList();
    // Kinds open up in table order, so a count of 3 draws from the first three entries.
    const int kindsOnOffer = std::clamp(GetProducerUnlockCount(self), 0, static_cast<int>(kinds.size()));
    const Ref<People> customer =
        self.AddChild<People>(kinds.at(RandomGenerator::RandomNumber(0, kindsOnOffer)).PeopleId);
    // Listed before the load is awaited, so that StopCustomer also finds a customer who is still
    // loading.
    self.CustomerList.push_back(customer);
    co_await PeopleViewSystem::Load(customer->AddComponent<PeopleView>(), self.CustomerStartPoint);
    co_return customer;
}

KoTask<> ToQueuePoint(ProducerView& self, People& customer) {
    const Ref<PeopleView> view = customer.Require<PeopleView>();
    const int wanted = RandomGenerator::RandomNumber(1, PeopleSystem::GetMaxItemStackCount(customer) + 1);
    // One item per layer and as many layers as items wanted, which makes a single column.
    ItemStackViewComponentSystem::SetMaxCount(view->Require<ItemStackComponentView>(), 1, wanted);
    Queue::JoinQueue(*self.peopleQueueComponentView, customer);

    PeopleViewSystem::PlayMoveAnim(*view);
    if (!co_await WalkThrough(*view, self.CustomerArrivePoint1, self.CustomerArrivePoint2)) co_return;
    // Asked only now, because the queue may have moved up during the walk. A negative index means
    // the customer is no longer in it.
    const int index = Queue::GetQueueIndex(*self.peopleQueueComponentView, customer);
    if (index < 0) co_return;
    if (index > 0) SortIntoSlot(*view, index);

    // The rest also runs when the queue moves up and takes this walk over.
    co_await PeopleViewSystem::QueueMove(*view, CalCalculateTargetInfo(self, index));
    // The customer may have been disposed during the last stretch, which leaves this reference
    // empty.
    if (!view) co_return;
    if (index == 0) view->isWait = true;
    PeopleViewSystem::PlayIdleAnim(*view);
    StartSale(self);
}

KoVoid RefreshCustomerQueue(ProducerView& self, int index) {
    for (; !self.IsDisposed(); ++index) {
        // The first empty place ends the pass, since nobody stands behind it.
        const Ref<People> customer = Queue::GetPeople(*self.peopleQueueComponentView, index);
        // One who is still walking in finds the right place on arrival.
        if (!customer || customer->Require<PeopleView>().isMovingToQueuePoint) co_return;
        const Vec3 target = CalCalculateTargetInfo(self, index);
        // Measured before the customer sets off, while the full distance still lies ahead.
        const float seconds = PeopleViewSystem::GetDuration(customer->Require<PeopleView>(), target);
        QueueMove(self, *customer, target, index);
        // The next customer follows after a share of this walk: 0.5 seconds at a QueueMoveInterval
        // of 0.4 gives 200 milliseconds. The queue thus moves up as a ripple, not as a block.
        co_await WaitScaled(ToMilliseconds(seconds * Config().TbPeopleConfig.QueueMoveInterval));
    }
}

KoVoid QueueMove(ProducerView& self, People& customer, Vec3 target, int index) {
    const Ref<PeopleView> view = customer.Require<PeopleView>();
    if (view->isMovingToQueuePoint) co_return;
    SortIntoSlot(*view, index);
    // Read before the walk, so whether a sale follows depends on the place held when this move
    // began.
    const bool isHead = Queue::GetQueueIndex(*self.peopleQueueComponentView, customer) == 0;
    // Has to come before the new walk, which a later cancel could end instead.
    view->koCancellationToken1.Cancel();

    PeopleViewSystem::PlayMoveAnim(*view);
    // An interrupted move stops here and leaves the pose and the sale to whatever replaced it.
    if (!co_await PeopleViewSystem::QueueMove(*view, target)) co_return;
    PeopleViewSystem::PlayIdleAnim(*view);
    if (!isHead) co_return;
    view->isWait = true;
    StartSale(self);
}

KoVoid Leave(ProducerView& self, People& customer) {
    auto& view = customer.Require<PeopleView>();
    PeopleViewSystem::PlayTakeThingsMoveAnim(view);
    PeopleViewSystem::StopEmoji(view);
    // The customer stays in CustomerList on the way out, so StopCustomer can still dispose it. The
    // walk then reports false, and the cleanup below is skipped.
    if (!co_await WalkThrough(view, self.CustomerLeavePoint1, self.CustomerLeavePoint2)) co_return;
    std::erase(self.CustomerList, Ref<People>(customer));
    customer.Dispose();
}

}  // namespace game::ProducerViewCustomerProcessSystem

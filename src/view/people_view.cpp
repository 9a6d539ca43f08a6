/*
 * Puts a person on screen, walks it about and gives it items to carry. Load creates the object,
 * binds the parts its template has and adds the two components the rest relies on: the item stack
 * for the hands and the skeleton for the figure. Move and QueueMove both go through Walk, whose
 * pace depends on what the stack holds. An item first flies to the stack and is then drawn by the
 * skeleton in a numbered slot. Each kind of wait has its own token, and Destroy cancels them all.
 */
#include "view/people_view.h"

#include <algorithm>

#include "client/canvas_view.h"
#include "client/skeleton_view.h"
#include "client/tween_wrap.h"
#include "core/assets/asset_management_helper.h"
#include "core/assets/game_object_pool_container.h"
#include "core/tasks/ko_task_helper.h"
#include "core/time/time_scale_component.h"
#include "engine/draw/renderer.h"
#include "model/economy/numerical_calculation.h"
#include "model/world/item.h"
#include "model/world/people.h"
#include "view/item_stack_view.h"
#include "view/item_view.h"

namespace game {

void UpdatePeopleZ::OnLateUpdate(float) {
    const Vec3 position = Object().LocalPosition();
    // Copies y to z: (2, 3, 0) becomes (2, 3, 3). The test spares a person who already has the
    // right depth the write.
    if (position.z != position.y) Object().SetLocalPosition({position.XY(), position.y});
}

void PeopleView::Destroy() {
    AssetManagementHelper::ReleaseInstance(DomainScene(), templateObjTransform);
    for (const KoCancellationToken& token : {koCancellationToken1, koCancellationToken2, koCancellationToken3,
                                             koCancellationToken4, koCancellationToken5}) {
        // Ends the walk, the money effect, the bubble's timer and both pauses, none of which may
        // run on without the view.
        token.Cancel();
    }
}

namespace PeopleViewSystem {
namespace {

constexpr std::string_view kHands = "物品放置点";
// A divisor: a speed of 3 becomes 0.5.
constexpr float kRareItemSlowdown = 6;
constexpr std::int64_t kMoneyEffectMilliseconds = 2000;

// Null for a person without a figure.
const SkeletonViewComponent* FigureOf(const PeopleView& self) {
    // The component alone proves nothing, because Load adds it even when the template has no
    // skeleton to load.
    const auto* figure = self.GetComponent<SkeletonViewComponent>();
    return figure && figure->skeletonAnimation ? figure : nullptr;
}

void BindCanvas(PeopleView& self) {
    // Without a world canvas the handles below stay empty, which later turns the money effect and
    // the bubble into no-ops.
    if (!self.templateObjTransform->Find(kWorldCanvas)) return;
    self.wrapCanvas = WrapCanvasSystem::Wrap(self, *self.templateObjTransform);
    self.moneyParticleTransform = self.wrapCanvas->trans;
    self.dialogueBgTransform = self.wrapCanvas->trans->Find("E_DialogueBG");
    if (!self.dialogueBgTransform) return;
    self.dialogueTransform = self.dialogueBgTransform->Find("E_Dialogue");
    self.emojiTransform = self.dialogueBgTransform->Find("E_Emoji");
    // Hidden until OpenWith first needs it.
    self.dialogueBgTransform->SetActive(false);
}

void PutInSlot(const PeopleView& self, const Item& item, int slot) {
    if (const auto* figure = FigureOf(self)) {
        SkeletonViewComponentSystem::SetItem(*figure, item.DocData().SpritePath, slot);
    }
}

KoTask<bool> Walk(PeopleView& self, Vec3 end) {
    const auto token = self.koCancellationToken1 = KoCancellationToken::Create();
    if (const auto* figure = FigureOf(self)) {
        // The flip is on for a target to the right, and off for one to the left or straight above
        // or below.
        SkeletonViewComponentSystem::FlipX(*figure, end.x > self.templateObjTransform->Position().x);
    }
    // The animation gets the walking speed, so that the steps slow down along with the person.
    SetAnimSpeed(self, GetCustomerSpeed(self));
    // The duration is fixed at the start. A rare item that is picked up on the way slows the next
    // walk, not this one.
    co_await TweenWrap::DoMoveWrap(self.templateObjTransform, end, GetDuration(self, end), engine::Ease::Linear, token);
    co_return !KoTaskHelper::IsCancel(token) && !self.IsDisposed();
}

}  // namespace

KoTask<> Load(PeopleView& self, Handle<SceneObject> parent) {
    const Handle<SceneObject> object = self.templateObjTransform = co_await AssetManagementHelper::InstantiateAsync(
        self.DomainScene(), self.RequireParent<People>().DocData().Path, parent);
    self.sortingGroup = object->GetInChildren<engine::SortingGroup>();
    object->Add<UpdatePeopleZ>();
    BindCanvas(self);
    ItemStackViewComponentSystem::Load(self.AddComponent<ItemStackComponentView>(), object->Find(kHands));
    // Added before the search for the root, so that it exists for every person; without a root
    // FigureOf answers null.
    auto& figure = self.AddComponent<SkeletonViewComponent>();
    if (const auto root = object->Find("Root")) co_await SkeletonViewComponentSystem::Load(figure, root);
}

void SetPeopleSortingOrder(const PeopleView& self, int order) {
    if (self.sortingGroup) self.sortingGroup->sortingOrder = order;
}

void SetAnimSpeed(const PeopleView& self, float speed) {
    if (const auto* figure = FigureOf(self)) SkeletonViewComponentSystem::SetAnimSpeed(*figure, speed);
}

void PlayAnim(const PeopleView& self, std::string_view animation) {
    if (const auto* figure = FigureOf(self)) SkeletonViewComponentSystem::PlayAnim(*figure, animation);
}

void PlayIdleAnim(const PeopleView& self) { PlayAnim(self, Config().TbPeopleConfig.Idle); }
void PlayMoveAnim(const PeopleView& self) { PlayAnim(self, Config().TbPeopleConfig.Walk); }

void PlayTakeThingsMoveAnim(const PeopleView& self) {
    // Fills the slots before the carrying animation starts, so that the arms are not empty.
    SetItems(self);
    PlayAnim(self, Config().TbPeopleConfig.WalkTake);
}

KoTask<bool> Move(PeopleView& self, Vec3 end) {
    self.isMovingToQueuePoint = true;
    const bool hasArrived = co_await Walk(self, end);
    // Cleared after a cancelled walk as well, or the person would count as walking in for good.
    self.isMovingToQueuePoint = false;
    co_return hasArrived;
}

KoTask<bool> QueueMove(PeopleView& self, Vec3 end) {
    const bool hasArrived = co_await Walk(self, end);
    // Starts the emojis even if the walk was cancelled, as long as the view lives. A loop that
    // already runs is not doubled.
    if (!self.IsDisposed()) StartEmoji(self);
    co_return hasArrived;
}

float GetDuration(const PeopleView& self, Vec3 end) {
    // Measures in x and y alone, since z only mirrors y and would lengthen the way. From (0, 0) to
    // (3, 4) at speed 2 it takes 5 / 2 = 2.5 s, and with a rare item 15 s.
    return engine::Length((end - self.templateObjTransform->Position()).XY()) / GetCustomerSpeed(self);
}

float GetCustomerSpeed(const PeopleView& self) {
    const float speed = NumericalCalculationComponentProducerSystem::GetCustomerSpeed();
    // A disposed item keeps its place in the list, so the Ref may be empty.
    const auto isRare = [](const Ref<Item>& item) { return item && item->GetComponent<RareItemComponent>(); };
    const auto& carried = self.Require<ItemStackComponentView>().itemList;
    // One rare item is enough, and a second does not slow the person further.
    return std::ranges::any_of(carried, isRare) ? speed / kRareItemSlowdown : speed;
}

KoTask<> AddItem(PeopleView& self, Item& item) {
    co_await ItemStackViewComponentSystem::AddItem(self.Require<ItemStackComponentView>(), item);
    // The item may have been disposed while it flew.
    if (item.IsDisposed()) co_return;
    // From here on the figure draws it, so that it moves with the arms.
    const auto& view = item.Require<ItemView>();
    ItemViewSystem::SetItemActive(view, false);
    // SetItemActive hid the pictures only; the button has a switch of its own and is turned on
    // here, so that the item can be tapped while it is carried.
    if (item.GetComponent<RareItemComponent>()) ItemViewSystem::ControlRareInfo(view, true);
    // goodsIndex is read but not advanced here, so two items added at the same index go to the
    // same slot.
    PutInSlot(self, item, self.goodsIndex);
}

void SetItems(const PeopleView& self) {
    int slot = 0;
    for (const Ref<Item>& item : self.Require<ItemStackComponentView>().itemList) {
        // Slots start at 1, and an empty Ref uses one up: of three items with the middle one gone,
        // the others go to slots 1 and 3.
        ++slot;
        if (item) PutInSlot(self, *item, slot);
    }
}

KoVoid MoneyParticle(PeopleView& self) {
    if (!self.moneyParticleTransform) co_return;
    const auto effect = co_await GameObjectPoolContainerSystem::FetchAsync(
        ScenePool(), GameObjectPoolPath::MoneyParticle4, self.moneyParticleTransform);
    self.koCancellationToken2 = KoCancellationToken::Create();
    co_await WaitScaled(kMoneyEffectMilliseconds, self.koCancellationToken2);
    // The effect hangs on the person's own object, which Destroy releases, so it goes back to the
    // pool only while the view lives.
    if (!self.IsDisposed()) GameObjectPoolContainerSystem::Recycle(ScenePool(), effect);
}

}  // namespace PeopleViewSystem
}  // namespace game

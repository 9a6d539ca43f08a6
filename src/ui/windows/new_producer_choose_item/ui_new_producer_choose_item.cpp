/*
 * Runs the card choice for a producer in two layouts: choosing, with each card in a slot of its
 * own, and after choosing, with one large card and the others small. ShowWindowAsync generates the
 * dishes and loads a pooled card for each, and a watched advertisement leads from the second
 * layout back to the first with the same cards. Turned cards stay open across these rounds, and
 * choseTimes and tempItemPriceIncreaseList carry on, so each draw depends on those before it.
 * HideWindow returns the cards to the pool.
 */
#include "ui/windows/new_producer_choose_item/ui_new_producer_choose_item.h"

#include <algorithm>

#include "config/config.h"
#include "core/assets/game_object_pool_container.h"
#include "features/ads/ad_view.h"
#include "model/world/producer.h"
#include "ui/windows/new_producer_unlock/new_producer_welcome.h"

namespace game {
namespace UINewProducerChooseItemSystem {
namespace {

constexpr float kChosenScale = 1.2f;
constexpr float kOtherScale = 0.8f;

void Place(ESProducerChooseItem& card, Handle<SceneObject> slot, float scale) {
    SceneObject& object = *card.View().uiTransform;
    object.SetParent(slot, false);
    // Set outright rather than multiplied, so repeated moves between the layouts do not add up.
    object.SetLocalScale({scale, scale, scale});
}

void RefreshRechooseButton(UINewProducerChooseItem& self) {
    const bool anyFaceDown = std::ranges::any_of(self.esProducerChooseItemList,
                                                 [](const Ref<ESProducerChooseItem>& card) { return !card->isOpened; });
    // The whole widget goes, so that the confirm button moves to the middle.
    self.View().ESProducerItemRechooseAdBtn->SetRootActive(anyFaceDown);
}

void ShowLayout(UINewProducerChooseItem& self, bool isChoosing) {
    self.View().EG_Choosing.SetActive(isChoosing);
    self.View().EG_Chosen.SetActive(!isChoosing);
    // Takes down the blocker that OnQuestionMark put up, since cards refuse to turn while it is
    // showing.
    SetButtonDisable(self, false);
    RefreshRechooseButton(self);
}

}  // namespace

void RegisterUIEvent(UINewProducerChooseItem& self) {
    ESGetBtnSystem::AddListener(*self.View().ESGetBtn, Calling(OnGet, self));
    ESAdBtnSystem::AddListener(*self.View().ESProducerItemRechooseAdBtn, Calling(OnProducerItemReselect, self));
}

KoTask<> ShowWindowAsync(UINewProducerChooseItem& self, Entity* context) {
    if (!TakeContext(self.data, context)) co_return;
    auto& list = self.data->Require<ProductionListComponent>();
    ProductionListComponentSystem::GenRandomChooseItemInfo(list);
    self.choseTimes = 0;
    // A copy, because each turned card removes its increase from this list; the config has to stay
    // whole for the next window.
    self.tempItemPriceIncreaseList = Config().TbProducerConfig.ProducerChooseItemPriceIncreaseList;

    // Loops over a copy, because each load suspends and the producer's list could change in the
    // meantime.
    for (const ProduceChooseItemInfo& info : std::vector(list.tempProducerChooseItemInfoList)) {
        const auto card = co_await LoadProducerItemForChoose(self, self.View().uiTransform, info);
        self.esProducerChooseItemList.push_back(card);
    }
    ShowAsChoosing(self);
}

// The info is taken by value, so it stays valid while the load is suspended.
KoTask<Ref<ESProducerChooseItem>> LoadProducerItemForChoose(UINewProducerChooseItem& self, Handle<SceneObject> parent,
                                                            ProduceChooseItemInfo info) {
    const auto object = co_await GameObjectPoolContainerSystem::FetchAsync(
        ScenePool(), GameObjectPoolPath::ESProducerChooseItePath, parent);
    auto& card = AddWidget<ESProducerChooseItem>(self, object);
    ESProducerChooseItemSystem::RegisterUIEvent(card);
    ESProducerChooseItemSystem::ShowWindow(card, &self);
    card.producer = self.data;
    // The card's own copy, into which its drawn increase is written later; the producer's
    // temporary list is not touched by that.
    card.produceChooseItemInfo = info;
    ESProducerChooseItemSystem::Refresh(card, info);
    co_return card;
}

void HideWindow(UINewProducerChooseItem& self) {
    self.data = nullptr;
    for (const Ref<ESProducerChooseItem>& card : std::exchange(self.esProducerChooseItemList, {})) {
        // The object is reached through the card's view, so it goes back before the card is
        // disposed of.
        GameObjectPoolContainerSystem::Recycle(ScenePool(), card->View().uiTransform);
        card->Dispose();
    }
}

void ShowAsChoosing(UINewProducerChooseItem& self) {
    ShowLayout(self, true);
    int slot = 0;
    for (const Ref<ESProducerChooseItem>& card : self.esProducerChooseItemList) {
        // EG_Choosing needs a child for each card. Cards fill the slots in list order, so after an
        // advertisement they return to their old places.
        Place(*card, self.View().EG_Choosing->Child(slot++), 1);
        ESProducerChooseItemSystem::ShowAsChoosing(*card);
        card->atChoosing = true;
    }
}

void ShowAsAfterChoosing(UINewProducerChooseItem& self, ESProducerChooseItem& chosen) {
    ShowLayout(self, false);
    self.currentChosenItem = chosen;
    const std::vector<float>& left = self.tempItemPriceIncreaseList;
    int slot = 0;
    std::size_t price = 0;
    for (const Ref<ESProducerChooseItem>& card : self.esProducerChooseItemList) {
        if (card.Get() == &chosen) {
            Place(*card, self.View().EG_ChosenItemRoot, kChosenScale);
        } else {
            // The slot number advances only here, so the small cards close the gap left by the
            // chosen one, and one slot fewer than there are cards is enough.
            Place(*card, self.View().EG_OtherItemRoot->Child(slot++), kOtherScale);
        }
        if (!card->isOpened) {
            // Face-down cards show what is left, in list order, and 0 when that runs out. With 0.1
            // and 0.5 left, two such cards show 0.1 and 0.5. Nothing is removed, so both can still
            // be drawn in another round.
            const float increase = price < left.size() ? left[price++] : 0;
            ESProducerChooseItemSystem::SetAfterChoosingOtherItemTempPriceIncrease(*card, increase);
        }
        card->atChoosing = false;
        ESProducerChooseItemSystem::ShowAsAfterChoosing(*card);
    }
}

void SetButtonDisable(UINewProducerChooseItem& self, bool disabled) {
    self.View().E_DisableChoseImage.SetActive(disabled);
}

// The blocker itself is the record of a running reveal; there is no separate flag to keep in step.
// It counts only while its parents are active too.
bool IsRevealing(const UINewProducerChooseItem& self) {
    return self.View().E_DisableChoseImage->Object().IsActiveInHierarchy();
}

void ReplaceItem(UINewProducerChooseItem& self, ESProducerChooseItem& card) {
    // A tap on the card that is already chosen changes nothing.
    if (!self.currentChosenItem || self.currentChosenItem.Get() == &card) return;
    // The old card moves first, into the slot of the new one. That slot is read from the new
    // card's parent, which the next line changes.
    Place(*self.currentChosenItem, card.View().uiTransform->Parent(), kOtherScale);
    Place(card, self.View().EG_ChosenItemRoot, kChosenScale);
    self.currentChosenItem = card;
    // OnChoose lets only open cards through, so this info already carries its drawn increase.
    ProducerSystem::AddProductionList(*self.data, card.produceChooseItemInfo);
}

void OnProducerItemReselect(UINewProducerChooseItem& self) {
    ShowRewardedAd(self, Config().TbAdEventConfig.ProducerReChooseItemReward, [&self] { ShowAsChoosing(self); });
}

void OnGet(UINewProducerChooseItem& self) {
    // Comes before the hiding, because HideWindow clears `data`.
    ShowNewProducerUnlock(*self.data);
    Windows().HideWindow<UINewProducerChooseItem>();
}

}  // namespace UINewProducerChooseItemSystem

IAUIEventHandler UINewProducerChooseItemEventHandler() {
    return WindowHandler<UINewProducerChooseItem>{.registerUIEvent = UINewProducerChooseItemSystem::RegisterUIEvent,
                                                  .showAsync = UINewProducerChooseItemSystem::ShowWindowAsync,
                                                  .hide = UINewProducerChooseItemSystem::HideWindow};
}

}  // namespace game

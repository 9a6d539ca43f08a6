/*
 * Shows a large copy of a card and hands the original back to the choice window when the player
 * takes it. ShowWindow keeps the card it is given in currentChosenItem, turns the popup's own card
 * face up and lets Refresh copy the picture and text over. OnGet passes the kept card on and hides
 * the popup.
 */
#include "ui/windows/show_chosen_item/ui_show_chosen_item.h"

#include "engine/animation/animator.h"
#include "ui/windows/new_producer_choose_item/ui_new_producer_choose_item.h"

namespace game {
namespace UIShowChosenItemSystem {

void RegisterUIEvent(UIShowChosenItem& self) {
    ESGetBtnSystem::AddListener(*self.View().ESGetBtn, Calling(OnGet, self));
}

void ShowWindow(UIShowChosenItem& self, Entity* context) {
    if (!TakeContext(self.currentChosenItem, context)) return;
    self.View().ESProducerChooseItem->View().uiTransform->Get<engine::Animator>()->Play(CardState::kFaceUp);
    Refresh(self);
}

// Copies from the other card's view and not from the config, so that card must be filled in before
// this runs.
void Refresh(UIShowChosenItem& self) {
    const auto& turned = self.currentChosenItem->View();
    const auto& shown = self.View().ESProducerChooseItem->View();
    shown.E_ItemImageImage->sprite = turned.E_ItemImageImage->sprite;
    // The size is taken from the sprite, so this has to follow the assignment above.
    shown.E_ItemImageImage->SetNativeSize();
    shown.E_ItemPriceIncreaseTextText->SetText(turned.E_ItemPriceIncreaseTextText->GetText());
}

// The popup is hidden even if the choice window or the card has gone, so the player is not stuck
// behind it.
void OnGet(UIShowChosenItem& self) {
    auto* choice = Windows().GetWindow<UINewProducerChooseItem>();
    if (choice && self.currentChosenItem) {
        UINewProducerChooseItemSystem::ShowAsAfterChoosing(*choice, *self.currentChosenItem);
    }
    Windows().HideWindow<UIShowChosenItem>();
}

}  // namespace UIShowChosenItemSystem

IAUIEventHandler UIShowChosenItemEventHandler() {
    return WindowHandler<UIShowChosenItem>{.registerUIEvent = UIShowChosenItemSystem::RegisterUIEvent,
                                           .show = UIShowChosenItemSystem::ShowWindow};
}

}  // namespace game

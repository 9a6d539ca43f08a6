/*
 * Draws the card of one collection entry and pays its reward in timed steps if that is still due.
 * Refresh starts GetReward without waiting for it, so the card may be closed or given another
 * entry while the steps run. GetReward therefore keeps its own reference to the entry and checks
 * the card again after each wait. Closing the card leads back to the book.
 */
#include "ui/windows/food_info/ui_food_info.h"

#include "client/rich_text_helper.h"
#include "config/config.h"
#include "core/time/time_scale_component.h"
#include "engine/animation/tween.h"
#include "features/collection/illustrated.h"
#include "ui/windows/illustrated/ui_illustrated.h"
#include "ui/windows/main/main_screen.h"
#include "ui/windows/payout.h"

namespace game {
namespace UIFoodInfoSystem {
namespace {

// Counted from the showing of the card, payment comes at 500 ms and the mark starts to fill 800 ms
// later, at 1300 ms.
constexpr int kMillisecondsToPayment = 500;
constexpr int kMillisecondsToMark = 800;
constexpr float kMarkSeconds = 1;

void ShowRewardTaken(const UIFoodInfoViewComponent& view, bool isTaken) {
    view.E_GemPrise.SetActive(!isTaken);
    view.E_GemGet.SetActive(isTaken);
}

}  // namespace

void RegisterUIEvent(UIFoodInfo& self) {
    ESCloseBtn1System::AddListener(*self.View().ESCloseBtn1, Calling(OnClose, self));
}

void ShowWindow(UIFoodInfo& self, Entity* context) {
    if (TakeContext(self.data, context)) Refresh(self);
}

void Refresh(UIFoodInfo& self) {
    const auto& view = self.View();
    const DocItem& item = self.data->DocData();
    UIWidgetHelper::SetSprite(*view.E_FoodItemIcon, item.SpritePath);
    RichTextHelper::SetTextL10N(view.E_FoodItemName, item.ItemName);
    RichTextHelper::SetTextL10N(view.E_FoodDescText, item.ItemDesc);
    GetReward(self);
}

KoVoid GetReward(UIFoodInfo& self) {
    // The card may have moved on to another dish by the time a wait ends; this one is paid all the same.
    const Ref<Illustrated> entry = self.data;
    const auto& view = self.View();
    // A fill begun for an earlier entry would otherwise go on moving the mark after it is set
    // below.
    engine::tween::Kill(view.E_Mark->Object());
    view.E_Mark->SetFillAmount(entry->HasGetReward ? 1 : 0);
    ShowRewardTaken(view, entry->HasGetReward);
    if (entry->HasGetReward) co_return;

    co_await WaitScaled(kMillisecondsToPayment);
    // The entry itself may be gone after the wait, and then there is nothing to pay.
    if (self.IsDisposed() || !entry) co_return;
    IllustratedSystem::GetReward(*entry);
    ShowGemsPaid(self.DomainScene(), view.E_GemPrise->Object());
    if (auto* main = Windows().GetWindow<UIMain>()) UIMainSystem::RefreshIllustratedBtn(*main);
    // If the card now shows another entry, its pictures belong to that entry's own run and are
    // left alone.
    if (self.data == entry) ShowRewardTaken(view, true);

    co_await WaitScaled(kMillisecondsToMark);
    if (!self.IsDisposed() && self.data == entry) engine::tween::Fill(view.E_Mark->Object(), 1, kMarkSeconds);
}

// The card is not used, so it does not matter to the wait whether the card still exists.
KoVoid OnClose(UIFoodInfo&) {
    Windows().HideWindow<UIFoodInfo>();
    co_await WaitScaled(kPageTurnMilliseconds);
    Windows().ShowWindow<UIIllustrated>().Coroutine();
}

}  // namespace UIFoodInfoSystem

IAUIEventHandler UIFoodInfoEventHandler() {
    return WindowHandler<UIFoodInfo>{.registerUIEvent = UIFoodInfoSystem::RegisterUIEvent,
                                     .show = UIFoodInfoSystem::ShowWindow};
}

}  // namespace game

/*
 * Turns over one card of the choice, draws its price increase and puts its dish on the producer's
 * production list. While atChoosing is set, a tap on the question mark turns the card; afterwards
 * a tap on an open card asks the window to swap it in. The window holds what the cards share: the
 * count of turned cards, the increases left to draw, and the blocker that is up during a reveal.
 */
#include "ui/windows/new_producer_choose_item/es_producer_choose_item.h"

#include <algorithm>

#include "client/text_formats.h"
#include "config/config.h"
#include "core/time/time_scale_component.h"
#include "core/util/random_generator.h"
#include "engine/animation/animator.h"
#include "model/world/producer.h"
#include "ui/windows/new_producer_choose_item/ui_new_producer_choose_item.h"

namespace game {

struct UIShowChosenItem;

namespace ESProducerChooseItemSystem {
namespace {

constexpr int kRevealMilliseconds = 900;

// The increase is a fraction: 0.5 is shown as 50 percent.
void ShowPrice(ESProducerChooseItem& self, float increase) {
    self.View().E_ItemPriceIncreaseTextText->SetText(TextFormat::Percentage(increase * 100));
}

void ShowSide(ESProducerChooseItem& self, const char* faceDownState, bool showsPrice) {
    const auto& view = self.View();
    // The caller's state matters only for a card that is still face down.
    self.Animator->Play(self.isOpened ? CardState::kFaceUp : faceDownState);
    view.E_QuestionMarkButtonButton.SetActive(!self.isOpened);
    view.EG_ItemRootRectTransform.SetActive(self.isOpened);
    // The price hangs under the button, which has no look of its own and does nothing on a face-down card.
    view.E_ChosenBtnButton.SetActive(showsPrice);
}

}  // namespace

void RegisterUIEvent(ESProducerChooseItem& self) {
    const auto listenAlone = [](Button& button, std::function<void()> listener) {
        button.onClick.Clear();  // a pooled object still carries the listeners of its last card
        button.onClick.Add(std::move(listener));
    };
    listenAlone(*self.View().E_QuestionMarkButtonButton, Calling(OnQuestionMark, self));
    listenAlone(*self.View().E_ChosenBtnButton, Calling(OnChoose, self));
}

void ShowWindow(ESProducerChooseItem& self, Entity* context) {
    TakeContext(self.data, context);
    self.Animator = self.View().uiTransform->Get<engine::Animator>();
    self.Animator->Play(CardState::kFaceDown);
}

void Refresh(ESProducerChooseItem& self, const ProduceChooseItemInfo& info) {
    UIWidgetHelper::SetSprite(*self.View().E_ItemImageImage, Config().TbItem.Get(info.itemId).SpritePath);
    ShowPrice(self, info.itemPriceIncrease);
}

void ShowAsChoosing(ESProducerChooseItem& self) { ShowSide(self, CardState::kFaceDown, self.isOpened); }

void ShowAsAfterChoosing(ESProducerChooseItem& self) { ShowSide(self, CardState::kPassedOver, true); }

void SetAfterChoosingOtherItemTempPriceIncrease(ESProducerChooseItem& self, float increase) {
    ShowPrice(self, increase);
}

KoVoid OnQuestionMark(ESProducerChooseItem& self) {
    // The blocker stops new touches, but not a second finger that was resting on a card already.
    if (!self.atChoosing || UINewProducerChooseItemSystem::IsRevealing(*self.data)) co_return;
    UINewProducerChooseItemSystem::SetButtonDisable(*self.data, true);
    self.isOpened = true;
    self.producer->hasChooseItem = true;
    // The draw has to come before the dish is added, because the increase is handed over inside
    // produceChooseItemInfo.
    SetItemPriceIncrease(self);
    ProducerSystem::AddProductionList(*self.producer, self.produceChooseItemInfo);

    self.Animator->Play(CardState::kReveal);
    // All lasting changes are made before this wait, so closing the window during the reveal costs
    // only the result window.
    co_await WaitScaled(kRevealMilliseconds);
    if (!self.IsDisposed()) Windows().ShowWindow<UIShowChosenItem>(&self).Coroutine();
}

void OnChoose(ESProducerChooseItem& self) {
    // The button is also active on open cards while choosing, so the phase is checked here as
    // well.
    if (self.isOpened && !self.atChoosing) UINewProducerChooseItemSystem::ReplaceItem(*self.data, self);
}

std::size_t PriceIncreaseIndex(int choseTimes, int roll) {
    // The first two cards take index 0, 1 or 2 with chances of 60, 30 and 10 percent. The third
    // takes index 1 in 30 percent of the rolls, and later ones take index 0.
    if (choseTimes <= 1) return roll < 60 ? 0 : roll < 90 ? 1 : 2;
    return choseTimes == 2 && roll >= 70 ? 1 : 0;
}

void SetItemPriceIncrease(ESProducerChooseItem& self) {
    std::vector<float>& left = self.data->tempItemPriceIncreaseList;
    const std::size_t wanted = PriceIncreaseIndex(self.data->choseTimes++, RandomGenerator::RandomNumber(0, 100));
    if (!left.empty()) {
        // The index is capped because the list shrinks with each draw. From 0.1, 0.2 and 0.5 a
        // first roll of 75 takes index 1, which is 0.2; a second roll of 95 then wants index 2, is
        // capped to 1, and takes 0.5.
        const auto drawn = left.begin() + static_cast<std::ptrdiff_t>(std::min(wanted, left.size() - 1));
        self.produceChooseItemInfo.itemPriceIncrease = *drawn;
        left.erase(drawn);
    }
    ShowPrice(self, self.produceChooseItemInfo.itemPriceIncrease);
}

}  // namespace ESProducerChooseItemSystem
}  // namespace game

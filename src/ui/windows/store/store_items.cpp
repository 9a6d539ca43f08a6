/*
 * Draws the store's offers and carries out their purchases. The two kinds sold for gems share
 * ShowTerms for drawing and BuyWithGems for buying, which ends in ConfirmPurchase and the reward
 * popup. The gem trade is paid for with an advertisement and claims its reward in the callback. It
 * fetches its own offer when shown, whereas the other two need data set before their ShowWindow.
 */
#include "ui/windows/store/store_items.h"

#include "config/config.h"
#include "core/events/object_wait.h"
#include "features/ads/ad_view.h"
#include "features/store/gem_trade.h"
#include "features/store/profit_boost.h"
#include "features/store/time_wrap.h"
#include "ui/windows/reward/reward_window.h"
#include "ui/windows/store/store_window.h"

namespace game {
namespace {

// Returns the opening as something to await. ConfirmPurchase waits for it, while the gem trade
// lets it run on its own.
auto ShowReward(Entity& widget) { return Windows().ShowWindow<UIReward>(&UIRewardImportDataFactory::New(widget)); }

KoVoid ConfirmPurchase(Entity& widget) {
    // Only one routine can wait for the signal, and a popup that is up already may have its own.
    const bool isPopupUp = Windows().IsWindowInVisible<UIReward>();
    // The flag above has to be read before this call, since afterwards the popup would count as
    // visible in any case.
    co_await ShowReward(widget);
    // The widget may have been disposed of while the popup was opening, so this is asked before
    // its scene is used.
    if (isPopupUp || widget.IsDisposed()) co_return;
    co_await ObjectWaitSystem::Wait<Wait_UIRewardHide>(widget.DomainScene().Require<ObjectWait>());
}

// Serves both gem offers, which pass their own check and purchase as functions. There are three
// outcomes: a failed check sends the player to the store's gems, a successful purchase opens the
// popup, and a purchase that returns false shows nothing.
template <class Offer>
void BuyWithGems(Entity& widget, Offer& offer, bool (*canPurchase)(const Offer&), bool (*purchase)(Offer&)) {
    if (!canPurchase(offer)) {
        UIInGameStoreSystemHelper::ToGem(widget);
    } else if (purchase(offer)) {
        ConfirmPurchase(widget);
    }
}

// Takes the base view, which holds the time and the price that both gem offers have in common.
void ShowTerms(const GemOfferView& view, int seconds, int price) {
    ESTimeTextSystem::SetText(*view.ESTimeText, ETimeFormatType::Two, seconds);
    ESGemBtnSystem::SetText(*view.ESGemBtn, price);
}

}  // namespace

namespace ESGemTradeAdItemSystem {

void RegisterUIEvent(ESGemTradeAdItem& self) {
    ESAdCountBtnSystem::AddListener(*self.View().ESAdCountBtn, Calling(OnGemTradeAdItem, self));
}

void ShowWindow(ESGemTradeAdItem& self) {
    self.data = GemTradeAdItemOf(self);
    Refresh(self);
}

void Refresh(ESGemTradeAdItem& self) {
    const auto& view = self.View();
    const GemTradeAdItem& offer = *self.data;
    view.E_RewardText->SetText(std::to_string(GemTradeAdItemSystem::GetRewardValue(offer)));

    // Exactly one of the two buttons is active, and only that one gets the count.
    const bool canClaim = GemTradeAdItemSystem::CanClaimReward(offer);
    ESAdCountBtnSystem::SetActive(*view.ESAdCountBtn, canClaim);
    ESAdCountGrayBtnSystem::SetActive(*view.ESAdCountGrayBtn, !canClaim);
    if (canClaim) {
        ESAdCountBtnSystem::SetText(*view.ESAdCountBtn, offer.claimedRewardTimes, offer.DocData().MaxTimes);
    } else {
        ESAdCountGrayBtnSystem::SetText(*view.ESAdCountGrayBtn, offer.claimedRewardTimes, offer.DocData().MaxTimes);
    }
}

void OnGemTradeAdItem(ESGemTradeAdItem& self) {
    // Asked before the advertisement, so that the player does not watch one for a reward that
    // cannot be had.
    if (!GemTradeAdItemSystem::CanClaimReward(*self.data)) return;
    ShowRewardedAd(self, Config().TbAdEventConfig.GemTradeAdItemReward, [&self] {
        // The offer is asked again after the advertisement, and its answer decides. If the claim
        // fails, no popup opens and the count stays as drawn.
        if (!GemTradeAdItemSystem::ClaimReward(*self.data)) return;
        ShowReward(self).Coroutine();
        // The claim may have been the last one, in which case this swaps the button for the gray
        // one.
        Refresh(self);
    });
}

}  // namespace ESGemTradeAdItemSystem

namespace ESTimeWrapPurchaseItemSystem {

void RegisterUIEvent(ESTimeWrapPurchaseItem& self) {
    ESGemBtnSystem::AddListener(*self.View().ESGemBtn, Calling(OnPurchaseItem, self));
}

// The time is a fixed number of seconds from the row's first reward, while the money is worked out
// by GetRewardValue.
void ShowWindow(ESTimeWrapPurchaseItem& self) {
    const DocTimeWrap& row = self.data->DocData();
    ESMoneyTextSystem::SetText(*self.View().ESMoneyText, TimeWrapPurchaseItemSystem::GetRewardValue(*self.data));
    ShowTerms(self.View(), row.RewardSet.GetFirstReward().IntValue, row.Price);
}

void OnPurchaseItem(ESTimeWrapPurchaseItem& self) {
    BuyWithGems(self, *self.data, TimeWrapPurchaseItemSystem::CanPurchase, TimeWrapPurchaseItemSystem::Purchase);
}

}  // namespace ESTimeWrapPurchaseItemSystem

namespace ESProfitBoostPurchaseItemSystem {

void RegisterUIEvent(ESProfitBoostPurchaseItem& self) {
    ESGemBtnSystem::AddListener(*self.View().ESGemBtn, Calling(OnPurchaseItem, self));
}

// Here it is the time that GetRewardValue works out, and only the price is read from the row.
void ShowWindow(ESProfitBoostPurchaseItem& self) {
    ShowTerms(self.View(), ProfitBoostPurchaseItemSystem::GetRewardValue(*self.data), self.data->DocData().Price);
}

void OnPurchaseItem(ESProfitBoostPurchaseItem& self) {
    BuyWithGems(self, *self.data, ProfitBoostPurchaseItemSystem::CanPurchase, ProfitBoostPurchaseItemSystem::Purchase);
}

}  // namespace ESProfitBoostPurchaseItemSystem
}  // namespace game

/*
 * Opens the in-game store from two buttons, and pays gems for a watched advertisement from a
 * third. The gem button runs in a circle: a tap starts the advertisement, its callback claims the
 * reward and starts a wait timer, and the end of the wait refreshes the button. Refresh works out
 * the button's visibility from the store's feature flag, the trade item and that timer.
 */
#include "ui/windows/main/store_buttons.h"

#include "config/config.h"
#include "features/ads/ad_view.h"
#include "features/store/gem_trade.h"
#include "features/store/in_game_store.h"
#include "model/rules/timers.h"
#include "ui/kit/ui_component.h"
#include "ui/windows/payout.h"

namespace game {

struct UIInGameStore;

namespace {

// Three minutes: 180,000 ms / 1,000 / 60 = 3.
constexpr std::int64_t kGemButtonAwayMilliseconds = 180'000;

const InGameStoreComponent& StoreOf(const Entity& any) { return any.DomainScene().Require<InGameStoreComponent>(); }

void OpenStore() { Windows().ShowWindow<UIInGameStore>().Coroutine(); }

void ClaimGems(ESStoreAdGem& self) {
    GemTradeAdItemSystem::ClaimReward(*self.data);
    FlyGems(self.DomainScene(), self.View().E_StoreAdGemBtnButton->Object());
    // The wait is started ahead of the refresh, because Refresh reads hasTimer; the other way
    // round the button could stay on screen during the wait.
    ESStoreAdGemSystem::StartTimer(self).Coroutine();
    ESStoreAdGemSystem::Refresh(self);
}

}  // namespace

namespace ESStoreBtnSystem {

void RegisterUIEvent(ESStoreBtn& self) { self.View().E_StoreButtonButton->onClick.Add(Calling(OnStore, self)); }

void ShowWindow(ESStoreBtn& self, Entity*) { Refresh(self); }

void Refresh(ESStoreBtn& self) { self.View().E_StoreButtonButton.SetActive(false); }

void OnStore(ESStoreBtn&) { OpenStore(); }

}  // namespace ESStoreBtnSystem

namespace ESNoAdBtnSystem {

void RegisterUIEvent(ESNoAdBtn& self) { self.View().E_NoAdButtonButton->onClick.Add(Calling(OnNoAd, self)); }

void ShowWindow(ESNoAdBtn& self, Entity*) { Refresh(self); }

void Refresh(ESNoAdBtn& self) {
    self.View().E_NoAdButtonButton.SetActive(StoreOf(self).uiMainNoAdFeatureComponent->active);
}

void OnNoAd(ESNoAdBtn&) { OpenStore(); }

}  // namespace ESNoAdBtnSystem

namespace ESStoreAdGemSystem {

void RegisterUIEvent(ESStoreAdGem& self) {
    // Refresh requires this timer, so registration has to come before the first ShowWindow.
    self.AddComponent<WrapWaitTimer>();
    self.View().E_StoreAdGemBtnButton->onClick.Add(Calling(OnStoreAdGem, self));
}

void ShowWindow(ESStoreAdGem& self, Entity*) {
    self.data = GemTradeAdItemOf(self);
    Refresh(self);
}

void Refresh(ESStoreAdGem& self) {
    self.SetRootActive(StoreOf(self).uiMainAdGemFeatureComponent->active &&
                       GemTradeAdItemSystem::CanClaimReward(GemTradeAdItemOf(self)) && !HasReappearTimer(self));
}

void OnStoreAdGem(ESStoreAdGem& self) {
    // Asked again at the tap, since the item may have changed after the last Refresh.
    if (!GemTradeAdItemSystem::CanClaimReward(*self.data)) return;
    ShowRewardedAd(self, Config().TbAdEventConfig.ESGemTradeAdItemReward, Calling(ClaimGems, self));
}

KoTask<> StartTimer(ESStoreAdGem& self) {
    co_await WrapWaitTimerSystem::Start(self.Require<WrapWaitTimer>(), kGemButtonAwayMilliseconds);
    // The widget may have been disposed of during the wait.
    if (!self.IsDisposed()) Refresh(self);
}

bool HasReappearTimer(const ESStoreAdGem& self) { return self.Require<WrapWaitTimer>().hasTimer; }

}  // namespace ESStoreAdGemSystem
}  // namespace game

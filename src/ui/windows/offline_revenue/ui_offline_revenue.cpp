/*
 * Offers the reward for an absence, either plain through the close button or multiplied through an
 * advertisement. The amounts live in the scene's OfflineRevenueComponent, and the window keeps
 * none of its own, so ShowWindow can run again at any time to redraw them. Each way claims from
 * the component first and then starts the sound and the coins. The window opens through
 * ShowOfflineIncome, which the focus handler calls after adding the pause to the reward.
 */
#include "ui/windows/offline_revenue/ui_offline_revenue.h"

#include "client/rich_text_helper.h"
#include "config/config.h"
#include "config/number_text.h"
#include "config/text_keys.h"
#include "core/root.h"
#include "features/ads/ad_view.h"
#include "model/economy/offline_revenue.h"
#include "model/world/world_component.h"
#include "ui/kit/panels/world_sounds.h"
#include "ui/windows/payout.h"

namespace game {
namespace UIOfflineRevenueSystem {
namespace {

OfflineRevenueComponent& RevenueOf(const UIOfflineRevenue& self) {
    return self.DomainScene().Require<OfflineRevenueComponent>();
}

void ShowPaid(UIOfflineRevenue& self) {
    PlayMoneySoundIn(*CurrentWorldOf(self));
    FlyParticle(self);
}

// The coins start at the money text, so their start point is read before the window is told to
// hide.
void OnAdWatched(UIOfflineRevenue& self) {
    OfflineRevenueComponentSystem::ClaimAdReward(RevenueOf(self));
    ShowPaid(self);
    OnClose(self);
}

}  // namespace

void RegisterUIEvent(UIOfflineRevenue& self) {
    auto& view = self.View();
    ESAdCurrencyValueBtnSystem::AddListener(*view.ESAdCurrencyValueBtn, Calling(OnGetAdReward, self));
    ESCloseBtn1System::RegisterUIEvent(*view.ESCloseBtn1);
    // The close button is also the button that collects, so closing the offer pays the plain
    // reward.
    ESCloseBtn1System::AddListener(*view.ESCloseBtn1, Calling(OnGetReward, self));
}

// The context is unused, which is why the focus handler can pass nullptr to redraw an open window.
void ShowWindow(UIOfflineRevenue& self, Entity* /*context*/) {
    auto& view = self.View();
    OfflineRevenueComponent& revenue = RevenueOf(self);
    ESCloseBtn1System::ShowWindow(*view.ESCloseBtn1, &WindowOf(self));

    const std::string reward = NumberUnitConversion::ToUnit(OfflineRevenueComponentSystem::GetRewardValue(revenue));
    ESMoneyTextSystem::SetActive(*view.ESMoneyText, true);
    RichTextHelper::SetTextL10N(view.ESMoneyText->View().E_MoneyValueTextText, TextKey::kOfflineRevenue,
                                {RichTextHelper::GetAdMoneyFormat(reward)});
    // The button receives the raw amount and the multiplier, while the money text above gets an
    // amount already shortened to a unit.
    ESAdCurrencyValueBtnSystem::Offer(*view.ESAdCurrencyValueBtn,
                                      OfflineRevenueComponentSystem::GetAdRewardValue(revenue),
                                      OfflineRevenueComponentSystem::GetOfflineAdMul(revenue));
}

// Unlike OnAdWatched, this does not hide the window itself. The close button was handed the window
// in ShowWindow.
void OnGetReward(UIOfflineRevenue& self) {
    OfflineRevenueComponentSystem::ClaimReward(RevenueOf(self));
    ShowPaid(self);
}

void OnGetAdReward(UIOfflineRevenue& self) {
    // Nothing is claimed at the press. The claim sits in OnAdWatched, which is passed along as the
    // callback.
    ShowRewardedAd(self, Config().TbAdEventConfig.OfflineRevenueReward, Calling(OnAdWatched, self));
}

void FlyParticle(UIOfflineRevenue& self) { FlyCoins(self.DomainScene(), *self.View().ESMoneyText->View().uiTransform); }

void OnClose(UIOfflineRevenue& /*self*/) { Windows().HideWindow<UIOfflineRevenue>(); }

}  // namespace UIOfflineRevenueSystem

KoTask<> UIOfflineIncomeHelper::ShowOfflineIncome(EntityScene& scene) {
    auto* revenue = scene.GetComponent<OfflineRevenueComponent>();
    // A scene without the component and a reward of zero both end here without a window.
    if (revenue && OfflineRevenueComponentSystem::GetRewardValue(*revenue) > 0) {
        co_await Windows().ShowWindow<UIOfflineRevenue>();
    }
}

// An offer that is still up takes in the time behind the other window, and its window shows the new amount.
KoTask<> AppFocusEventOfflineIncomeShow(EntityScene& scene, AppFocusEvent event) {
    // The event reports both directions. Only a return to the game counts, since the pause is
    // complete by then.
    if (!event.isFocus) co_return;
    if (auto* revenue = scene.GetComponent<OfflineRevenueComponent>()) {
        OfflineRevenueComponentSystem::AddPauseToKeptReward(*revenue);
        UIOfflineRevenue* window = Windows().GetWindow<UIOfflineRevenue>();
        // A window object can exist without being open, so both are tested. The direct call
        // redraws the texts and does not go through the window manager.
        if (window && WindowOf(*window).IsOpen()) UIOfflineRevenueSystem::ShowWindow(*window, nullptr);
    }
    co_await UIOfflineIncomeHelper::ShowOfflineIncome(scene);
}

IAUIEventHandler UIOfflineRevenueEventHandler() {
    return WindowHandler<UIOfflineRevenue>{.registerUIEvent = UIOfflineRevenueSystem::RegisterUIEvent,
                                           .show = UIOfflineRevenueSystem::ShowWindow};
}

}  // namespace game

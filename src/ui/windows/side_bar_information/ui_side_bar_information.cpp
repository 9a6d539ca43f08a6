/*
 * Pays the player for a side bar offer, by one of two ways, and then removes the offer. The
 * advertisement button leads through OnGetAdReward to OnAdWatched, the close button straight to
 * OnGetReward. Both work out their amount from the offer, give it to Pay and finish in OnClose.
 * The offer may have gone by the time either pays, so both test data first.
 */
#include "ui/windows/side_bar_information/ui_side_bar_information.h"

#include "client/rich_text_helper.h"
#include "config/config.h"
#include "config/number_text.h"
#include "config/text_keys.h"
#include "features/ads/ad_component.h"
#include "features/ads/ad_view.h"
#include "features/offers/side_bar_information.h"
#include "model/player/player_info.h"
#include "model/world/world_component.h"
#include "ui/kit/panels/world_sounds.h"
#include "ui/windows/payout.h"

namespace game {
namespace UISideBarInformationSystem {
namespace {

// Both ways of paying end here, so the money and its sound go together. A current world must
// exist, as the sound is played in it.
void Pay(UISideBarInformation& self, double reward) {
    PlayerOf(self).AddMoney(reward);
    PlayMoneySoundIn(*CurrentWorldOf(self));
}

// Runs after the advertisement, by which time the offer may have gone. Then nothing is paid or
// tracked, and the window is left as it is.
void OnAdWatched(UISideBarInformation& self) {
    if (!self.data) return;
    Pay(self, SideBarInformationSystem::GetAdRewardValue(*self.data));
    // The type is read from the offer, so this must come before OnClose removes it.
    ADSdkWrapper::TrackCustomEvent(Config().TbDesignEventConfig.SideBarInformationAd,
                                   {static_cast<int>(self.data->DocData().Type)});
    OnClose(self);
}

}  // namespace

void RegisterUIEvent(UISideBarInformation& self) {
    auto& view = self.View();
    ESAdCurrencyValueBtnSystem::AddListener(*view.ESAdCurrencyValueBtn, Calling(OnGetAdReward, self));
    ESMoneyBtnSystem::AddListener(*view.ESMoneyBtn, Calling(OnGetAdReward, self));
    ESCloseBtn1System::AddListener(*view.ESCloseBtn1, Calling(OnGetReward, self));
}

void ShowWindow(UISideBarInformation& self, Entity* context) {
    if (TakeContext(self.data, context)) Refresh(self);
}

void Refresh(UISideBarInformation& self) {
    auto& view = self.View();
    const SideBarInformation& offer = *self.data;
    const DocSideBarInformation& row = offer.DocData();

    ESMoneyTextSystem::SetActive(*view.ESMoneyText, true);
    RichTextHelper::SetTextL10N(view.ESMoneyText->View().E_MoneyValueTextText, TextKey::kOfferReward,
                                {NumberUnitConversion::ToUnit(SideBarInformationSystem::GetRewardValue(offer))});
    ESAdCurrencyValueBtnSystem::Offer(*view.ESAdCurrencyValueBtn, SideBarInformationSystem::GetAdRewardValue(offer),
                                      row.RewardValue);
    ESMoneyBtnSystem::SetActive(*view.ESMoneyBtn, false);
    view.Describe(row.SpritePath, row.Title, row.Desc);
}

// Pays nothing yet. The offer stays in place until the callback runs.
void OnGetAdReward(UISideBarInformation& self) {
    ShowRewardedAd(self, Config().TbAdEventConfig.InformationAdReward, Calling(OnAdWatched, self));
}

void OnGetReward(UISideBarInformation& self) {
    // With no offer there is nothing to count, pay or remove, but the close button must still
    // close the window. OnClose cannot be used for that, because it dereferences data.
    if (!self.data) return Windows().HideWindow<UISideBarInformation>();
    // Taking the plain amount is counted as turning the advertisement down, although the player is
    // paid.
    CountDeclinedOffer(self);
    Pay(self, SideBarInformationSystem::GetRewardValue(*self.data));
    OnClose(self);
}

// The last step of both ways, to be called with data set and after the payment: the amount is
// worked out from the offer, which is removed here. The coins set off before the window hides,
// since they start from a place in its view.
void OnClose(UISideBarInformation& self) {
    FlyCoins(self.DomainScene(), *self.View().ESMoneyBtn->View().uiTransform);
    SideBarInformationSystem::Remove(*self.data);
    Windows().HideWindow<UISideBarInformation>();
}

}  // namespace UISideBarInformationSystem

IAUIEventHandler UISideBarInformationEventHandler() {
    return WindowHandler<UISideBarInformation>{.registerUIEvent = UISideBarInformationSystem::RegisterUIEvent,
                                               .show = UISideBarInformationSystem::ShowWindow};
}

}  // namespace game

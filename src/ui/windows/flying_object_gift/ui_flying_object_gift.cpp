/*
 * Shows what a flying object gives and pays it after an advertisement. ShowWindow takes the object
 * from its context, and the later steps read it through self.data. Paying and declining both end
 * in OnClose, which starts the wait for the next object and hides the window.
 */
#include "ui/windows/flying_object_gift/ui_flying_object_gift.h"

#include <stdexcept>

#include "client/rich_text_helper.h"
#include "config/config.h"
#include "config/number_text.h"
#include "config/text_keys.h"
#include "features/ads/ad_component.h"
#include "features/ads/ad_view.h"
#include "features/gifts/flying_object.h"
#include "ui/windows/payout.h"

namespace game {
namespace UIFlyingObjectGiftSystem {
namespace {

// Switches on the child at the index and switches off the rest: with three children and index 1
// they become off, on, off. An index outside the range hides them all.
void ShowOnlyChild(const SceneObject& parent, int index) {
    for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).SetActive(i == index);
}

void OnAdWatched(UIFlyingObjectGift& self) {
    // Pays while the window is still up, since the coins fly from its ad button. If the claim
    // throws, neither the event nor the close follows.
    ClaimAdReward(self);
    ADSdkWrapper::TrackCustomEvent(Config().TbDesignEventConfig.FlyingObjectAd,
                                   {static_cast<int>(self.data->DocData().Type)});
    OnClose(self);
}

}  // namespace

void RegisterUIEvent(UIFlyingObjectGift& self) {
    auto& view = self.View();
    ESAdBtnSystem::AddListener(*view.ESAdBtn, Calling(OnAd, self));
    ESGetBtnSystem::AddListener(*view.ESGetBtn, Calling(OnGet, self));
    ESCloseBtn1System::AddListener(*view.ESCloseBtn1, Calling(OnCloseBtn, self));
}

void ShowWindow(UIFlyingObjectGift& self, Entity* context) {
    // Refresh reads the gift through self.data, so it runs only when TakeContext has accepted the
    // context.
    if (TakeContext(self.data, context)) Refresh(self);
}

void Refresh(UIFlyingObjectGift& self) {
    auto& view = self.View();
    const DocFlyingObject& row = self.data->DocData();

    ESGetBtnSystem::SetActive(*view.ESGetBtn, false);
    ESAdBtnSystem::SetActive(*view.ESAdBtn, true);
    ShowOnlyChild(view.E_UIIfnfoImage->Object(), row.UIInfoSwitcherIndex);
    // Money has no duration to show. The text below is still written for it, inside the hidden
    // panel.
    ESTimeImgSystem::SetActive(*view.ESTimeImg, row.Type != EFlyingObjectType::FreeMoney);
    RichTextHelper::SetTextL10N(view.ESTimeImg->View().ESTimeText->View().E_TimeTextText, TextKey::kGiftDuration,
                                {TimeFormat::Translate(ETimeFormatType::Two, row.RewardDuration)});
    // Written for all kinds, but the text lies under the FreeMoney layout and is seen only when
    // that child is the one switched on.
    view.E_MoneyTextText->SetText(
        RichTextHelper::GetMoneyFormat(NumberUnitConversion::ToUnit(FlyingObjectSystem::GetADReward(*self.data))));
}

// Pays nothing itself: the claim waits in OnAdWatched, which is handed over as the callback.
void OnAd(UIFlyingObjectGift& self) { ShowRewardedAd(self, self.data->adRewardEvent, Calling(OnAdWatched, self)); }

void OnGet(UIFlyingObjectGift& self) {
    ClaimAdReward(self);
    OnClose(self);
}

// The two timed kinds share one claim, and only money sends coins flying. A new type needs its own
// case here, or the claim throws and its callers never reach OnClose.
void ClaimAdReward(UIFlyingObjectGift& self) {
    switch (self.data->DocData().Type) {
        case EFlyingObjectType::SpeedUp:
        case EFlyingObjectType::AutomaticCollection:
            return FlyingObjectSystem::ClaimActionAdReward(*self.data);
        case EFlyingObjectType::FreeMoney:
            FlyingObjectSystem::ClaimMoneyAdReward(*self.data);
            return FlyParticle(self);
    }
    throw std::out_of_range("the type of a gift");
}

void FlyParticle(UIFlyingObjectGift& self) { FlyCoins(self.DomainScene(), *self.View().ESAdBtn->View().uiTransform); }

void OnCloseBtn(UIFlyingObjectGift& self) {
    // Only the close button counts as declining; OnGet and OnAdWatched go straight to OnClose.
    CountDeclinedOffer(self);
    OnClose(self);
}

void OnClose(UIFlyingObjectGift& self) {
    // The handler has no hide callback, so hiding the window without OnClose would skip this call.
    FlyingObjectComponentSystem::StartReappear(self.data->RequireParent<FlyingObjectComponent>());
    Windows().HideWindow<UIFlyingObjectGift>();
}

}  // namespace UIFlyingObjectGiftSystem

IAUIEventHandler UIFlyingObjectGiftEventHandler() {
    return WindowHandler<UIFlyingObjectGift>{.layer = UIWindowType::Fixed,
                                             .registerUIEvent = UIFlyingObjectGiftSystem::RegisterUIEvent,
                                             .show = UIFlyingObjectGiftSystem::ShowWindow};
}

}  // namespace game

/*
 * Shows the savings of a PiggyBankComponent and pays them out, once for the get button or
 * multiplied after an advertisement. Refresh draws everything from the component, and PayOut reads
 * the same moneySaved, so the window holds no copy of the sum. Both payouts end by closing the
 * window, and the next ShowWindow draws the emptied bank.
 */
#include "ui/windows/piggy_bank/ui_piggy_bank.h"

#include "client/rich_text_helper.h"
#include "config/config.h"
#include "config/number_text.h"
#include "features/ads/ad_view.h"
#include "features/piggy_bank/piggy_bank.h"
#include "model/player/player_info.h"
#include "ui/windows/payout.h"

namespace game {

struct UIPiggyBankIntroduction;

namespace ESProgressBarPiggyBankSystem {

void SetText(ESProgressBarPiggyBank& self, double saved) {
    self.View().E_MoneyText->SetText(RichTextHelper::GetMoneyFormat(NumberUnitConversion::ToUnit(saved)));
}

void SetAddText(ESProgressBarPiggyBank& self, double nextStep) {
    self.View().E_AddMoneyText->SetText("+" + NumberUnitConversion::ToUnit(nextStep));
}

}  // namespace ESProgressBarPiggyBankSystem

namespace UIPiggyBankSystem {
namespace {

// Used for the button's text and for the payout, so that both agree: with 200 saved the button
// offers 600, and 600 is paid.
constexpr int kAdMultiplier = 3;

void PayOut(UIPiggyBank& self, int multiplier) {
    // The sum is read from the component, so the credit must come before TakeOutMoney.
    PlayerOf(self).AddMoney(self.data->moneySaved * multiplier);
    PiggyBankComponentSystem::TakeOutMoney(*self.data);
    ShowMoneyPaid(self.DomainScene(), *self.View().ES_ProgressBar->View().uiTransform);
}

}  // namespace

void RegisterUIEvent(UIPiggyBank& self) {
    const auto& view = self.View();
    ESCloseBtn1System::AddListener(*view.ES_CloseBtn1, Calling(OnClose, self));
    ESGetBtnSystem::AddListener(*view.ES_GetBtn, Calling(OnGet, self));
    ESAdCurrencyValueBtnSystem::AddListener(*view.ES_AdCurrencyValueBtn, Calling(OnAdGet, self));
    view.E_PiggyBankInfoBtn->onClick.Add(Calling(OnInfoBtn, self));
}

void ShowWindow(UIPiggyBank& self, Entity* context) {
    if (!TakeContext(self.data, context)) self.data = self.DomainScene().Require<PiggyBankComponent>();
    Refresh(self);
}

void Refresh(UIPiggyBank& self) {
    const auto& view = self.View();
    const PiggyBankComponent& bank = *self.data;
    ESProgressBarPiggyBank& bar = *view.ES_ProgressBar;
    const float fill = PiggyBankComponentSystem::GetFillAmount(bank);
    bar.View().E_Progress->SetFillAmount(fill);
    // The full mark appears from a fill of 1 upwards. At 0.99 it is still hidden.
    bar.View().E_ProgressMax.SetActive(fill >= 1);
    ESProgressBarPiggyBankSystem::SetAddText(bar, PiggyBankComponentSystem::GetAddValue(bank));
    ESProgressBarPiggyBankSystem::SetText(bar, bank.moneySaved);
    ESAdCurrencyValueBtnSystem::SetText(*view.ES_AdCurrencyValueBtn, bank.moneySaved * kAdMultiplier);

    // The number of deposits decides here, not the sum. With none, the gray button replaces the
    // get button and the advertisement is not offered.
    const bool hasSavings = bank.saveTimes > 0;
    ESGetBtnSystem::SetActive(*view.ES_GetBtn, hasSavings);
    ESGetBtnSystem::SetActive(*view.ES_GrayGetBtn, !hasSavings);
    ESAdCurrencyValueBtnSystem::SetActive(*view.ES_AdCurrencyValueBtn, hasSavings);
}

void OnGet(UIPiggyBank& self) {
    PayOut(self, 1);
    OnClose(self);
}

void OnAdGet(UIPiggyBank& self) {
    // The press itself pays nothing. Payout, tracking and closing all sit in the callback, in that
    // order.
    ShowRewardedAd(self, Config().TbAdEventConfig.PiggyBankAdReward, [&self] {
        PayOut(self, kAdMultiplier);
        ADSdkWrapper::TrackCustomEvent(Config().TbDesignEventConfig.PiggyBankAd);
        OnClose(self);
    });
}

// The handler returns nothing and cannot await, so the page's task is started and left to run.
// This window is not hidden for it.
void OnInfoBtn(UIPiggyBank&) { Windows().ShowWindow<UIPiggyBankIntroduction>().Coroutine(); }

void OnClose(UIPiggyBank&) { Windows().HideWindow<UIPiggyBank>(); }

}  // namespace UIPiggyBankSystem

IAUIEventHandler UIPiggyBankEventHandler() {
    return WindowHandler<UIPiggyBank>{.registerUIEvent = UIPiggyBankSystem::RegisterUIEvent,
                                      .show = UIPiggyBankSystem::ShowWindow};
}

}  // namespace game

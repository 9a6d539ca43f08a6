/*
 * Writes counters, rewards and multipliers on the advertisement buttons, and for one of them
 * decides whether it shows at all. Callers pass plain numbers, which are formatted here and put
 * into the view at once. No number is kept, so a changed count or reward needs another call. The
 * one outside state is whether advertisements are enabled, asked through the widget itself.
 */
#include "ui/kit/widgets/ad_buttons.h"

#include "client/rich_text_helper.h"
#include "client/text_formats.h"
#include "config/number_text.h"
#include "features/ads/ad_component.h"

namespace game {
namespace {

constexpr int kMostBoostsADay = 5;

// Done 2 of 5 gives "2/5", which GetAdFormat then wraps only if advertisements are enabled. That
// is asked at each call, so a text already written stays as it is until the next SetText.
std::string Counter(const Entity& widget, int done, int maximum) {
    const std::string counter = TextFormat::TwoVarSplash(done, maximum);
    return AdComponentSystem::IsAdEnable(AdsOf(widget)) ? RichTextHelper::GetAdFormat(counter) : counter;
}

}  // namespace

void ESAdCountBtnSystem::SetText(ESAdCountBtn& self, int done, int maximum) {
    self.View().E_AdCountTextText->SetText(Counter(self, done, maximum));
}

void ESAdCountGrayBtnSystem::SetText(ESAdCountGrayBtn& self, int done, int maximum) {
    self.View().E_AdCountGrayTextText->SetText(Counter(self, done, maximum));
}

void ESAdCountBtn1System::Refresh(ESAdCountBtn1& self, int times) {
    const bool isOffered = times < kMostBoostsADay;
    SetActive(self, isOffered);
    // With 5 uses, 5 < 5 fails and the picture and text are left untouched. The same holds when
    // advertisements are not enabled, so both then keep the state they had before.
    if (!isOffered || !AdComponentSystem::IsAdEnable(AdsOf(self))) return;
    SetAdImgActive(self, true);
    SetTextActive(self, false);
}

void ESAdCountBtn1System::SetAdImgActive(ESAdCountBtn1& self, bool active) {
    self.View().E_AdImgImage.SetActive(active);
}

void ESAdCountBtn1System::SetTextActive(ESAdCountBtn1& self, bool active) {
    self.View().E_AdCountTextText.SetActive(active);
}

void ESAdCountBtn1System::SetText(ESAdCountBtn1& self, int count) {
    self.View().E_AdCountTextText->SetText(std::to_string(count));
}

void ESAdCurrencyValueBtnSystem::SetText(ESAdCurrencyValueBtn& self, double reward) {
    self.View().E_AdRewardValueText->SetText(RichTextHelper::GetAdMoneyFormat(NumberUnitConversion::ToUnit(reward)));
}

void ESAdCurrencyValueBtnSystem::SetMulText(ESAdCurrencyValueBtn& self, int multiplier) {
    self.View().E_AdMulValueText->SetText(FormatText(TextFormat::mulFormat, {multiplier}));
}

void ESAdCurrencyValueBtnSystem::Offer(ESAdCurrencyValueBtn& self, double reward, int multiplier) {
    // Unlike Refresh above, this does not ask whether advertisements are enabled; the owner
    // settles that before the call.
    SetActive(self, true);
    SetText(self, reward);
    SetMulText(self, multiplier);
}

}  // namespace game

/*
 * Writes prices on the buttons by two routes. Coin and gem buttons format the price with the
 * helpers below and set their own text. Unlock buttons hand the raw number to the money text
 * nested in them, which does its own formatting.
 */
#include "ui/kit/widgets/price_buttons.h"

#include "client/rich_text_helper.h"
#include "config/number_text.h"

namespace game {
namespace {

// ESMoneyTextSystem::SetText applies the same two steps in the same order, so a new coin format
// has to be made in both places to keep all prices alike.
std::string MoneyPrice(double price) { return RichTextHelper::GetMoneyFormat(NumberUnitConversion::ToUnit(price)); }
std::string GemPrice(double price) { return RichTextHelper::GetGemFormat(NumberUnitConversion::ToUnit(price)); }

}  // namespace

void ESMoneyBtnSystem::SetText(ESMoneyBtn& self, double price) {
    self.View().E_MoneyValueText->SetText(MoneyPrice(price));
}

void ESMoneyGrayBtnSystem::SetText(ESMoneyGrayBtn& self, double price) {
    self.View().E_MoneyGrayValueText->SetText(MoneyPrice(price));
}

void ESGemBtnSystem::SetText(ESGemBtn& self, double price) { self.View().E_GemValueText->SetText(GemPrice(price)); }

void ESGemGrayBtnSystem::SetText(ESGemGrayBtn& self, double price) {
    self.View().E_GemGrayValueText->SetText(GemPrice(price));
}

void ESMoneyUnlockBtnSystem::SetText(ESMoneyUnlockBtn& self, double price) {
    // The price is passed on as a number because the nested widget formats it; a finished string
    // would not fit here.
    ESMoneyTextSystem::SetText(*self.View().ESMoneyText, price);
}

void ESMoneyUnlockGrayBtnSystem::SetText(ESMoneyUnlockGrayBtn& self, double price) {
    ESMoneyTextSystem::SetText(*self.View().ESMoneyText, price);
}

}  // namespace game

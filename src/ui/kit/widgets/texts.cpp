/*
 * Formats a value at the moment of the call and writes it into the widget's single text. Nothing
 * remembers the value, so a change shows only after another SetText. Money passes through ToUnit
 * first, levels go into levelFormat, and times use the format the caller names.
 */
#include "ui/kit/widgets/texts.h"

#include "client/rich_text_helper.h"
#include "client/text_formats.h"
#include "config/number_text.h"

namespace game {

void ESMoneyTextSystem::SetActive(ESMoneyText& self, bool active) {
    self.View().E_MoneyValueTextText.SetActive(active);
}

void ESMoneyTextSystem::SetText(ESMoneyText& self, double value) {
    self.View().E_MoneyValueTextText->SetText(RichTextHelper::GetMoneyFormat(NumberUnitConversion::ToUnit(value)));
}

void ESGemTextSystem::SetActive(ESGemText& self, bool active) { self.View().E_GemValueTextText.SetActive(active); }

void ESLevelTextSystem::SetText(ESLevelText& self, int level) {
    self.View().E_LevelTextText->SetText(FormatText(TextFormat::levelFormat, {level}));
}

// Switches the whole widget, unlike the money and gem versions above, which leave the root active.
void ESTimeTextSystem::SetActive(ESTimeText& self, bool active) { self.SetRootActive(active); }

void ESTimeTextSystem::SetText(ESTimeText& self, ETimeFormatType type, double seconds) {
    self.View().E_TimeTextText->SetText(TimeFormat::Translate(type, seconds));
}

}  // namespace game

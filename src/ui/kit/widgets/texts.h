// The widgets that show one value as a text. Some owners write into the text control themselves.
#pragma once

#include "config/time_text.h"
#include "ui/kit/controls.h"

namespace game {

struct ESMoneyTextViewComponent final : BoundView {
    Bound<Text> E_MoneyValueTextText{*this, "E_MoneyValueText"};
};
struct ESMoneyText final : Widget<ESMoneyTextViewComponent> {};

namespace ESMoneyTextSystem {

// Switches the text, not the widget's root.
void SetActive(ESMoneyText& self, bool active);
void SetText(ESMoneyText& self, double value);

}  // namespace ESMoneyTextSystem

struct ESGemTextViewComponent final : BoundView {
    Bound<Text> E_GemValueTextText{*this, "E_GemValueText"};
};
struct ESGemText final : Widget<ESGemTextViewComponent> {};

namespace ESGemTextSystem {

// Switches the text, not the widget's root.
void SetActive(ESGemText& self, bool active);

}  // namespace ESGemTextSystem

struct ESLevelTextViewComponent final : BoundView {
    Bound<Text> E_LevelTextText{*this, "E_LevelText"};
};
struct ESLevelText final : Widget<ESLevelTextViewComponent> {};

namespace ESLevelTextSystem {

void SetText(ESLevelText& self, int level);

}  // namespace ESLevelTextSystem

// The title of a list's row.
struct ESLevelText2ViewComponent final : BoundView {
    Bound<Text> E_LevelTextText{*this, "E_LevelText"};
};
struct ESLevelText2 final : Widget<ESLevelText2ViewComponent> {};

struct ESTimeTextViewComponent final : BoundView {
    Bound<Text> E_TimeTextText{*this, "E_TimeText"};
};
struct ESTimeText final : Widget<ESTimeTextViewComponent> {};

namespace ESTimeTextSystem {

void SetActive(ESTimeText& self, bool active);
void SetText(ESTimeText& self, ETimeFormatType type, double seconds);

}  // namespace ESTimeTextSystem

}  // namespace game

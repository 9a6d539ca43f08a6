// The buttons that show a price, each with a grey twin for when it cannot be paid. They never read the wallet.
#pragma once

#include "ui/kit/widgets/button_widget.h"
#include "ui/kit/widgets/texts.h"

namespace game {

// Two texts share this button: SetText writes E_MoneyValueText and never touches E_GetTextText,
// which the owner handles if it needs to.
struct ESMoneyBtnViewComponent final : BoundView {
    Bound<Button> E_MoneyButtonButton{*this, "E_MoneyButton"};
    Bound<Image> E_MoneyButtonImage{*this, "E_MoneyButton"};
    Bound<Text> E_MoneyValueText{*this, "E_MoneyButton/E_MoneyValue"};
    Bound<Text> E_GetTextText{*this, "E_MoneyButton/E_GetText"};
};
// MainButton() is E_MoneyButton, so switching this widget off leaves its grey twin as it was.
struct ESMoneyBtn final : ButtonWidget<&ESMoneyBtnViewComponent::E_MoneyButtonButton> {};

namespace ESMoneyBtnSystem {

using namespace ButtonWidgetSystem;
// Only changes the text. Whether the price can be paid, and so which twin to show, is for the
// owner to decide.
void SetText(ESMoneyBtn& self, double price);

}  // namespace ESMoneyBtnSystem

// Has no counterpart to E_GetTextText, so code written for the other view does not carry over
// unchanged.
struct ESMoneyGrayBtnViewComponent final : BoundView {
    Bound<Button> E_MoneyGrayButtonButton{*this, "E_MoneyGrayButton"};
    Bound<Image> E_MoneyGrayButtonImage{*this, "E_MoneyGrayButton"};
    Bound<Text> E_MoneyGrayValueText{*this, "E_MoneyGrayButton/E_MoneyGrayValue"};
};
// Grey is a matter of looks here: this is a full button that takes listeners, so an owner can
// still answer a tap on it.
struct ESMoneyGrayBtn final : ButtonWidget<&ESMoneyGrayBtnViewComponent::E_MoneyGrayButtonButton> {};

namespace ESMoneyGrayBtnSystem {

using namespace ButtonWidgetSystem;
// Formats exactly as ESMoneyBtnSystem does, so swapping the twins does not change how a price
// reads.
void SetText(ESMoneyGrayBtn& self, double price);

}  // namespace ESMoneyGrayBtnSystem

struct ESGemBtnViewComponent final : BoundView {
    Bound<Button> E_GemButtonButton{*this, "E_GemButton"};
    Bound<Image> E_GemButtonImage{*this, "E_GemButton"};
    Bound<Text> E_GemValueText{*this, "E_GemButton/E_GemValue"};
};
// Laid out like the coin button, but a type of its own, so a coin button cannot be passed to the
// gem SetText by mistake.
struct ESGemBtn final : ButtonWidget<&ESGemBtnViewComponent::E_GemButtonButton> {};

namespace ESGemBtnSystem {

using namespace ButtonWidgetSystem;
// Takes the price as a plain number, and the gem format is added inside; the caller must not
// format it first.
void SetText(ESGemBtn& self, double price);

}  // namespace ESGemBtnSystem

struct ESGemGrayBtnViewComponent final : BoundView {
    Bound<Button> E_GemGrayButtonButton{*this, "E_GemGrayButton"};
    Bound<Image> E_GemGrayButtonImage{*this, "E_GemGrayButton"};
    Bound<Text> E_GemGrayValueText{*this, "E_GemGrayButton/E_GemGrayValue"};
};
struct ESGemGrayBtn final : ButtonWidget<&ESGemGrayBtnViewComponent::E_GemGrayButtonButton> {};

namespace ESGemGrayBtnSystem {

using namespace ButtonWidgetSystem;
// Has to be called for this twin separately, since a price written to ESGemBtn does not reach it.
void SetText(ESGemGrayBtn& self, double price);

}  // namespace ESGemGrayBtnSystem

struct ESMoneyUnlockBtnViewComponent final : BoundView {
    Bound<Button> E_MoneyUnlockButtonButton{*this, "E_MoneyUnlockButton"};
    Bound<Image> E_MoneyUnlockButtonImage{*this, "E_MoneyUnlockButton"};
    // The type is written game::ESMoneyText because the field has the same name, which would
    // otherwise hide the type inside this struct.
    Nested<game::ESMoneyText> ESMoneyText{*this, "E_MoneyUnlockButton/ES_MoneyText"};
};
struct ESMoneyUnlockBtn final : ButtonWidget<&ESMoneyUnlockBtnViewComponent::E_MoneyUnlockButtonButton> {};

namespace ESMoneyUnlockBtnSystem {

using namespace ButtonWidgetSystem;
// Goes through the nested widget, so the text changed is that widget's E_MoneyValueText and not a
// control bound in this view.
void SetText(ESMoneyUnlockBtn& self, double price);

}  // namespace ESMoneyUnlockBtnSystem

struct ESMoneyUnlockGrayBtnViewComponent final : BoundView {
    Bound<Button> E_MoneyUnlockGrayButtonButton{*this, "E_MoneyUnlockGrayButton"};
    Bound<Image> E_MoneyUnlockGrayButtonImage{*this, "E_MoneyUnlockGrayButton"};
    // A separate nested widget from the one in ESMoneyUnlockBtn, with its own text to be set.
    Nested<game::ESMoneyText> ESMoneyText{*this, "E_MoneyUnlockGrayButton/ES_MoneyText"};
};
struct ESMoneyUnlockGrayBtn final : ButtonWidget<&ESMoneyUnlockGrayBtnViewComponent::E_MoneyUnlockGrayButtonButton> {};

namespace ESMoneyUnlockGrayBtnSystem {

using namespace ButtonWidgetSystem;
// As with the other pairs, the price is written whether or not the button is showing, so it can be
// set before SetActive.
void SetText(ESMoneyUnlockGrayBtn& self, double price);

}  // namespace ESMoneyUnlockGrayBtnSystem

}  // namespace game

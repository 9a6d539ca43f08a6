// The buttons that offer something for watching an advertisement.
#pragma once

#include "ui/kit/widgets/button_widget.h"

namespace game {

// All three controls lie on or under E_AdButton, the object that SetActive switches.
struct ESAdBtnViewComponent final : BoundView {
    Bound<Button> E_AdButtonButton{*this, "E_AdButton"};
    Bound<Image> E_AdButtonImage{*this, "E_AdButton"};
    Bound<Text> E_AdTextText{*this, "E_AdButton/E_AdText"};
};
// There is no SetText for this button, as its system is only another name for the shared
// functions.
struct ESAdBtn final : ButtonWidget<&ESAdBtnViewComponent::E_AdButtonButton> {};
namespace ESAdBtnSystem = ButtonWidgetSystem;

struct ESAdSkipBtnViewComponent final : BoundView {
    Bound<Button> E_AdSkipBtnButton{*this, "E_AdSkipBtn"};
    Bound<Image> E_AdSkipBtnImage{*this, "E_AdSkipBtn"};
    Bound<Text> E_AdSkipDescText{*this, "E_AdSkipBtn/E_AdSkipDesc"};
};
// The owner adds the listener; nothing here starts an advertisement or skips one.
struct ESAdSkipBtn final : ButtonWidget<&ESAdSkipBtnViewComponent::E_AdSkipBtnButton> {};
namespace ESAdSkipBtnSystem = ButtonWidgetSystem;

struct ESAdCountBtnViewComponent final : BoundView {
    Bound<Button> E_AdCountButtonButton{*this, "E_AdCountButton"};
    Bound<Image> E_AdCountButtonImage{*this, "E_AdCountButton"};
    Bound<Text> E_AdCountTextText{*this, "E_AdCountButton/E_AdCountText"};
};
// This button has a namespace of its own instead of an alias because it adds SetText. The using
// directive keeps the shared functions reachable through the same name, as in
// ESAdCountBtnSystem::SetActive.
struct ESAdCountBtn final : ButtonWidget<&ESAdCountBtnViewComponent::E_AdCountButtonButton> {};

namespace ESAdCountBtnSystem {

using namespace ButtonWidgetSystem;
// Shows "done/maximum".
void SetText(ESAdCountBtn& self, int done, int maximum);

}  // namespace ESAdCountBtnSystem

// The object names differ from those of ESAdCountBtn, so the grey button needs its own view type,
// and the two widgets are not interchangeable.
struct ESAdCountGrayBtnViewComponent final : BoundView {
    Bound<Button> E_AdCountGrayButtonButton{*this, "E_AdCountGrayButton"};
    Bound<Image> E_AdCountGrayButtonImage{*this, "E_AdCountGrayButton"};
    Bound<Text> E_AdCountGrayTextText{*this, "E_AdCountGrayButton/E_AdCountGrayText"};
};
struct ESAdCountGrayBtn final : ButtonWidget<&ESAdCountGrayBtnViewComponent::E_AdCountGrayButtonButton> {};

namespace ESAdCountGrayBtnSystem {

using namespace ButtonWidgetSystem;
// Gives the same text as the other count button. Neither call reaches the twin, so an owner that
// swaps the two writes to the one it shows.
void SetText(ESAdCountGrayBtn& self, int done, int maximum);

}  // namespace ESAdCountGrayBtnSystem

// The button of a side-bar boost.
struct ESAdCountBtn1ViewComponent final : BoundView {
    Bound<Button> E_AdCountButtonButton{*this, "E_AdCountButton"};
    Bound<Image> E_AdCountButtonImage{*this, "E_AdCountButton"};
    Bound<Text> E_AdCountTextText{*this, "E_AdCountButton/E_AdCountText"};
    // A separate child beside the text, which lets the picture and the number be switched
    // independently.
    Bound<Image> E_AdImgImage{*this, "E_AdCountButton/E_AdImg"};
};
struct ESAdCountBtn1 final : ButtonWidget<&ESAdCountBtn1ViewComponent::E_AdCountButtonButton> {};

namespace ESAdCountBtn1System {

using namespace ButtonWidgetSystem;
// Hides the button from the fifth use of the day, whatever the boost's own limit is.
void Refresh(ESAdCountBtn1& self, int times);
// Switches the picture only. Refresh turns it on and the text off together, but has no step that
// reverses this, so going back to a number is up to the caller.
void SetAdImgActive(ESAdCountBtn1& self, bool active);
void SetTextActive(ESAdCountBtn1& self, bool active);
// Writes the bare number, without a maximum. It does not switch the text on: after Refresh has
// hidden it, SetTextActive(self, true) is needed as well.
void SetText(ESAdCountBtn1& self, int count);

}  // namespace ESAdCountBtn1System

// Shows a reward and the multiplier that it includes.
struct ESAdCurrencyValueBtnViewComponent final : BoundView {
    Bound<Button> E_AdCurrencyValueButtonButton{*this, "E_AdCurrencyValueButton"};
    Bound<Image> E_AdCurrencyValueButtonImage{*this, "E_AdCurrencyValueButton"};
    Bound<Image> E_MulBgImage{*this, "E_AdCurrencyValueButton/E_MulBg"};
    // The multiplier hangs under E_MulBg, one level deeper than the reward, so its path has to
    // name that object too.
    Bound<Text> E_AdMulValueText{*this, "E_AdCurrencyValueButton/E_MulBg/E_AdMulValue"};
    Bound<Text> E_AdRewardValueText{*this, "E_AdCurrencyValueButton/E_AdRewardValue"};
};
struct ESAdCurrencyValueBtn final : ButtonWidget<&ESAdCurrencyValueBtnViewComponent::E_AdCurrencyValueButtonButton> {};

namespace ESAdCurrencyValueBtnSystem {

using namespace ButtonWidgetSystem;
// Does no multiplying. For a reward of 100 that is tripled, pass 300 here and 3 to SetMulText.
void SetText(ESAdCurrencyValueBtn& self, double reward);
// Changes the multiplier's text alone; the reward shown beside it is not recalculated.
void SetMulText(ESAdCurrencyValueBtn& self, int multiplier);
// Shows the button with both.
void Offer(ESAdCurrencyValueBtn& self, double reward, int multiplier);

}  // namespace ESAdCurrencyValueBtnSystem

}  // namespace game

// The buttons whose words come from their templates.
#pragma once

#include "ui/kit/widgets/button_widget.h"

namespace game {

// Button and image carry the same path, so they are two controls of one object, and the text
// belongs to a child of it.
struct ESGetBtnViewComponent final : BoundView {
    Bound<Button> E_GetButtonButton{*this, "E_GetButton"};
    Bound<Image> E_GetButtonImage{*this, "E_GetButton"};
    Bound<Text> E_GetTextText{*this, "E_GetButton/E_GetText"};
};
// The template argument is the field that MainButton() returns, so switching or listening acts on
// E_GetButton and leaves the widget's root alone.
struct ESGetBtn final : ButtonWidget<&ESGetBtnViewComponent::E_GetButtonButton> {};
namespace ESGetBtnSystem = ButtonWidgetSystem;

struct ESFreeBtnViewComponent final : BoundView {
    Bound<Button> E_FreeButtonButton{*this, "E_FreeButton"};
    Bound<Image> E_FreeButtonImage{*this, "E_FreeButton"};
    Bound<Text> E_FreeTextText{*this, "E_FreeButton/E_FreeText"};
};
// The system name below is an alias that adds no functions, so an owner that wants other words
// writes into E_FreeTextText through View().
struct ESFreeBtn final : ButtonWidget<&ESFreeBtnViewComponent::E_FreeButtonButton> {};
namespace ESFreeBtnSystem = ButtonWidgetSystem;

struct ESMaxBtnViewComponent final : BoundView {
    Bound<Button> E_MaxButtonButton{*this, "E_MaxButton"};
    Bound<Image> E_MaxButtonImage{*this, "E_MaxButton"};
    Bound<Text> E_MaxTextText{*this, "E_MaxButton/E_MaxText"};
};
struct ESMaxBtn final : ButtonWidget<&ESMaxBtnViewComponent::E_MaxButtonButton> {};
namespace ESMaxBtnSystem = ButtonWidgetSystem;

// The paths are plain strings that the compiler does not check: renaming a field leaves the lookup
// as it was, while altering a string changes what is looked up.
struct ESResetBtnViewComponent final : BoundView {
    Bound<Button> E_RestButtonButton{*this, "E_RestButton"};
    Bound<Image> E_RestButtonImage{*this, "E_RestButton"};
    Bound<Text> E_ResetTextText{*this, "E_RestButton/E_ResetText"};
};
struct ESResetBtn final : ButtonWidget<&ESResetBtnViewComponent::E_RestButtonButton> {};
namespace ESResetBtnSystem = ButtonWidgetSystem;

// No text is bound here, so an owner cannot change the words through this view.
struct ESCanNotUnlockBtnViewComponent final : BoundView {
    Bound<Button> E_CanNotUnlockButtonButton{*this, "E_CanNotUnlockButton"};
    Bound<Image> E_CanNotUnlockButtonImage{*this, "E_CanNotUnlockButton"};
};
struct ESCanNotUnlockBtn final : ButtonWidget<&ESCanNotUnlockBtnViewComponent::E_CanNotUnlockButtonButton> {};
namespace ESCanNotUnlockBtnSystem = ButtonWidgetSystem;

}  // namespace game

// A page that explains the piggy bank.
#pragma once

#include "ui/kit/widgets/action_buttons.h"
#include "ui/kit/window.h"

namespace game {

// The window's code touches only ES_GetBtn, which closes the page. The pictures and texts are
// bound but keep what the scene gives them.
struct UIPiggyBankIntroductionViewComponent final : WindowView {
    Nested<ESGetBtn> ES_GetBtn{*this, "E_BlackBG/ES_GetBtn_PiggyBankIntroduction"};
    // The other elements lie beneath this one, so their paths start with its name and must change
    // along with it.
    Bound<Image> E_BlackBG{*this, "E_BlackBG"};
    Bound<Image> E_PiggyBankIcon{*this, "E_BlackBG/E_PiggyBankIcon"};
    Bound<Text> E_Title{*this, "E_BlackBG/E_Title"};
    Bound<Text> E_Introduction1{*this, "E_BlackBG/E_Introduction1"};
    Bound<Image> E_Arrow{*this, "E_BlackBG/E_Arrow"};
    Bound<Text> E_Introduction2{*this, "E_BlackBG/E_Introduction2"};
};
// Carries no data, since the page reads the same whatever the bank holds.
struct UIPiggyBankIntroduction final : Widget<UIPiggyBankIntroductionViewComponent> {};

namespace UIPiggyBankIntroductionSystem {

void RegisterUIEvent(UIPiggyBankIntroduction& self);
void OnClose(UIPiggyBankIntroduction& self);

}  // namespace UIPiggyBankIntroductionSystem

IAUIEventHandler UIPiggyBankIntroductionEventHandler();

}  // namespace game

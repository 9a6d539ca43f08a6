/*
 * Connects the page's single button to hiding it. The texts and pictures are not filled from code,
 * so the handler registers no show function.
 */
#include "ui/windows/piggy_bank/ui_piggy_bank_introduction.h"

namespace game {
namespace UIPiggyBankIntroductionSystem {

void RegisterUIEvent(UIPiggyBankIntroduction& self) {
    ESGetBtnSystem::AddListener(*self.View().ES_GetBtn, Calling(OnClose, self));
}

void OnClose(UIPiggyBankIntroduction&) { Windows().HideWindow<UIPiggyBankIntroduction>(); }

}  // namespace UIPiggyBankIntroductionSystem

IAUIEventHandler UIPiggyBankIntroductionEventHandler() {
    return WindowHandler<UIPiggyBankIntroduction>{.registerUIEvent = UIPiggyBankIntroductionSystem::RegisterUIEvent};
}

}  // namespace game

/*
 * Prepares the button that restarts a world, while the panel's root stays switched off. Refresh
 * needs a world in data, which ShowWindow takes before calling it.
 */
#include "ui/kit/panels/world_reset_info.h"

#include "model/world/world.h"

namespace game::ESWorldResetInfoSystem {

void RegisterUIEvent(ESWorldResetInfo& self) {
    ESMoneyUnlockBtnSystem::AddListener(*self.View().ESMoneyUnlockBtn, Calling(OnUnlock, self));
}

void ShowWindow(ESWorldResetInfo& self, Entity* context) {
    if (TakeContext(self.data, context)) Refresh(self);
}

void Refresh(ESWorldResetInfo& self) {
    if (!self.IsBound()) return;
    self.SetRootActive(false);

    const auto& view = self.View();
    const bool canReset = WorldSystem::CanReset(*self.data);
    const double price = WorldSystem::GetResetCost(*self.data).moneyValue;
    // Exactly one of the two buttons is active, and both carry the same price.
    ESMoneyUnlockBtnSystem::SetActive(*view.ESMoneyUnlockBtn, canReset);
    ESMoneyUnlockBtnSystem::SetText(*view.ESMoneyUnlockBtn, price);
    ESMoneyUnlockGrayBtnSystem::SetActive(*view.ESMoneyUnlockGrayBtn, !canReset);
    ESMoneyUnlockGrayBtnSystem::SetText(*view.ESMoneyUnlockGrayBtn, price);
}

// The reset is a coroutine that is started here and not awaited.
void OnUnlock(ESWorldResetInfo& self) { WorldSystem::Reset(*self.data).Coroutine(); }

}  // namespace game::ESWorldResetInfoSystem

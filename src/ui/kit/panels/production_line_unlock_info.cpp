/*
 * Offers a locked production line for sale, depending on the line before it in config id order.
 * Refresh works out whether the panel shows and which buttons it has. Both buttons end in OnMoney,
 * which asks the parent component to unlock the line.
 */
#include "ui/kit/panels/production_line_unlock_info.h"

#include "model/world/production_line.h"
#include "ui/kit/panels/world_sounds.h"
#include "ui/kit/ui_button_group_helper.h"

namespace game::ESProductionLineUnlockInfoSystem {
namespace {

// Looks among the children of the line's parent, so the line must have one. The result is empty
// when no line comes before it.
Ref<ProductionLine> PreviousOf(const ProductionLine& line) {
    const auto& registry = ProductionLineComponentSystem::GetChildDict(line.RequireParent<ProductionLineComponent>());
    return ConfigIdChildDictComponentSystem::GetPre<ProductionLine>(registry, ConfigIdOf(line));
}

}  // namespace

void RegisterUIEvent(ESProductionLineUnlockInfo& self) {
    ESFreeBtnSystem::AddListener(*self.View().ESFreeBtn, Calling(OnFree, self));
    ESMoneyBtnSystem::AddListener(*self.View().ESMoneyBtn, Calling(OnMoney, self));
}

void ShowWindow(ESProductionLineUnlockInfo& self, Entity* context) {
    if (TakeContext(self.data, context)) Refresh(self);
}

void Refresh(ESProductionLineUnlockInfo& self) {
    if (!self.IsBound()) return;
    const ProductionLine& line = *self.data;
    const Ref<ProductionLine> previous = PreviousOf(line);
    // A line with nothing before it never shows this panel.
    if (ProductionLineSystem::IsUnlock(line) || !previous) return self.SetRootActive(false);
    self.SetRootActive(ProductionLineSystem::IsAvailable(*previous));

    const auto& view = self.View();
    const double price = ProductionLineSystem::GetUnlockCost(line).moneyValue;
    ESFreeBtnSystem::SetActive(*view.ESFreeBtn, price == 0);
    ESCanNotUnlockBtnSystem::SetActive(*view.ESCanNotUnlockBtn, !ProductionLineSystem::IsAllChildUnlock(*previous));
    // SetMoneyBtnActive always shows one button of its pair, so it is called only for a real
    // price. A price of 0 is served by the free button.
    if (price > 0) {
        UIButtonGroupHelper::SetMoneyBtnActive(*view.ESMoneyBtn, *view.ESMoneyGrayBtn,
                                               ProductionLineSystem::CanUnlock(line), price);
    }
}

void OnFree(ESProductionLineUnlockInfo& self) { OnMoney(self); }

void OnMoney(ESProductionLineUnlockInfo& self) {
    const ProductionLine& line = *self.data;
    // A refused unlock returns false and stays silent.
    if (ProductionLineComponentSystem::UnlockChild(line.RequireParent<ProductionLineComponent>(), ConfigIdOf(line))) {
        PlayUpgradeSoundIn(ProductionLineSystem::GetWorld(line));
    }
}

}  // namespace game::ESProductionLineUnlockInfoSystem

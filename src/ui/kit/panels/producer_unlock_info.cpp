/*
 * Chooses which button a locked producer's panel shows and passes a press on to the unlock. The
 * state is worked out anew at each refresh from the producer and its siblings in the parent
 * component. ShowWindow must have stored a producer before a refresh of a bound panel or a press,
 * as both read it without a test.
 */
#include "ui/kit/panels/producer_unlock_info.h"

#include "model/world/producer_component.h"
#include "ui/kit/panels/world_sounds.h"
#include "ui/kit/ui_button_group_helper.h"

namespace game::ESProducerUnlockInfoSystem {
namespace {

// Looks up the producer that comes before this one by config id. The first has none and so counts
// as free to unlock.
bool IsPreviousLocked(const Producer& producer) {
    const auto& registry = ProducerComponentSystem::GetChildDict(producer.RequireParent<ProducerComponent>());
    const auto previous = ConfigIdChildDictComponentSystem::GetPre<Producer>(registry, ConfigIdOf(producer));
    return previous && !ProducerSystem::IsUnlock(*previous);
}

}  // namespace

void RegisterUIEvent(ESProducerUnlockInfo& self) {
    ESMoneyBtnSystem::AddListener(*self.View().ESMoneyBtn, Calling(OnMoney, self));
}

void ShowWindow(ESProducerUnlockInfo& self, Entity* context) {
    if (TakeContext(self.data, context)) Refresh(self);
}

void Refresh(ESProducerUnlockInfo& self) {
    if (!self.IsBound()) return;
    const Producer& producer = *self.data;
    if (ProducerSystem::IsUnlock(producer)) return self.SetRootActive(false);

    const auto& view = self.View();
    const UIButtonGroupHelper::Buttons buttons{
        .money = &*view.ESMoneyBtn, .moneyGray = &*view.ESMoneyGrayBtn, .canNotUnlock = &*view.ESCanNotUnlockBtn};
    // Comes before the question of money: while the previous producer is locked, no price is
    // shown.
    if (IsPreviousLocked(producer)) {
        return UIButtonGroupHelper::SetGroupPattern(EUIButtonGroupPattern::CanNotUnlock, buttons);
    }

    const bool canUnlock =
        ProducerComponentSystem::CanUnlockChild(producer.RequireParent<ProducerComponent>(), ConfigIdOf(producer));
    UIButtonGroupHelper::SetGroupPattern(EUIButtonGroupPattern::Money, buttons);
    UIButtonGroupHelper::SetMoneyBtnActive(*view.ESMoneyBtn, *view.ESMoneyGrayBtn, canUnlock,
                                           ProducerSystem::GetUnlockCost(producer).moneyValue);
}

void OnMoney(ESProducerUnlockInfo& self) {
    const Producer& producer = *self.data;
    // The sound is played only if the unlock went through. The panel is not refreshed here.
    if (ProducerComponentSystem::UnlockChild(producer.RequireParent<ProducerComponent>(), ConfigIdOf(producer))) {
        PlayUpgradeSoundIn(ProducerSystem::GetWorld(producer));
    }
}

}  // namespace game::ESProducerUnlockInfoSystem

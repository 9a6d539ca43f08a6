/*
 * Pops up a random word at a cooking action and switches the signs of the two boosts. Words and
 * the double-income effect are borrowed from the scene's pool and have to be handed back, while
 * the quick-cook sign only swaps two objects of the truck itself. The double-income effect stays
 * out between its Show and Remove calls, with crazyProductionVfxObject as the record of the loan.
 */
#include "view/production_effects.h"

#include "client/show_income_text.h"
#include "core/assets/game_object_pool_container.h"
#include "core/time/time_scale_component.h"
#include "core/util/random_generator.h"
#include "engine/animation/timeline.h"
#include "engine/ui/text.h"
#include "model/world/item.h"
#include "model/world/producer.h"

namespace game {

using GameObjectPoolContainerSystem::FetchAsync;
using GameObjectPoolContainerSystem::Recycle;

namespace ProducerTextViewComponentSystem {

void Load(ProducerTextViewComponent& self, Handle<SceneObject> controls) {
    constexpr std::string_view kTextPoint = "文字位置";
    self.textPoint = controls->Find(kTextPoint);
}

KoTask<> Show(ProducerTextViewComponent& self) {
    if (!self.textPoint) co_return;
    const Ref<Item> item = ProducerViewSystem::GetProducer(self.RequireParent<ProducerView>()).productionItem;
    // The item is read from the producer at this moment; if it has already been taken off, the
    // word comes from the plain list.
    const bool isRare = item && item->GetComponent<RareItemComponent>();
    const char* path = RandomGenerator::RandomArray(isRare ? self.rareTextPathList : self.textPathList);
    const auto text = co_await FetchAsync(ScenePool(), path, self.textPoint);
    co_await PlayTextAnim(text);
    Recycle(ScenePool(), text);
}

KoTask<> PlayTextAnim(Handle<SceneObject> text) {
    constexpr int kGreatestTilt = 30;
    text->GetInChildren<engine::Text>()->outlineColor = ProducerTextViewComponent::outlineColor;
    // The object comes from a pool and may still have the scale and tilt of its last use, so both
    // are set anew.
    text->SetLocalScale(engine::kUnitScale);
    text->SetLocalRotation(static_cast<float>(RandomGenerator::RandomNumber(-kGreatestTilt, kGreatestTilt)));

    const auto animation = text->GetInChildren<ShowIncomeText>();
    animation->ReStart();
    co_await WaitUnscaled(animation->GetLDuration());
    // The text can be gone by the end of the wait, so the handle is checked before the rewind.
    if (animation) animation->ReWind();
}

}  // namespace ProducerTextViewComponentSystem

namespace ProducerViewProductionVFXSystem {
namespace {

void SwapHammer(const ProducerView& self, bool isReduced) {
    BehaviourExtension::SetActive(self.hammerTransform, !isReduced);
    BehaviourExtension::SetActive(self.reduceHammerTransform, isReduced);
}

}  // namespace

KoVoid ShowCrazyForgingVfx(ProducerView& self) {
    // A second one would otherwise orphan the first, which then played for good.
    RemoveCrazyForgingVfx(self);
    self.crazyProductionVfxObject =
        co_await FetchAsync(ScenePool(), GameObjectPoolPath::CrazyForgingVfx, self.vfxPoint);
    self.crazyProductionVfxObject->GetInChildren<engine::Timeline>()->Play();
}

void RemoveCrazyForgingVfx(ProducerView& self) {
    // The field is emptied first, so a repeated call finds nothing and the same effect is not
    // recycled twice.
    const Handle<SceneObject> effect = std::exchange(self.crazyProductionVfxObject, nullptr);
    if (!effect) return;
    effect->GetInChildren<engine::Timeline>()->Stop();
    Recycle(ScenePool(), effect);
}

void ShowReduceTimesVfx(const ProducerView& self) { SwapHammer(self, true); }
void RemoveReduceTimesVfx(const ProducerView& self) { SwapHammer(self, false); }

}  // namespace ProducerViewProductionVFXSystem
}  // namespace game

/*
 * Fills items and rare-item parts from the config tables, and rolls for whether a producer's next
 * item is a rare one. The producer hands its item ids to OnInitialize once, and GenRareItemId then
 * draws from that list, leaving out the item which the producer usually makes.
 */
#include "model/world/item.h"

#include "config/config.h"
#include "core/util/random_generator.h"
#include "model/economy/numerical_calculation.h"
#include "model/world/producer_component.h"
#include "model/world/production_list.h"

namespace game {

namespace Economy = NumericalCalculationComponentProducerSystem;

void Item::Awake(int itemId) {
    configId = itemId;
    AddComponent<ReplaceableItemComponent>();
}

const DocItem& Item::DocData() const { return Config().TbItem.Get(configId); }

double ItemSystem::OnSale(const Item& self) { return Economy::GetProducerIncome(*self.parentProducer); }

// Only speed and count come from the table; incomeMul keeps its default of 2.
void RareItemComponent::Awake() {
    speedUp = Config().TbCommonConfig.RareItemHammerSpeedMul;
    countMul = Config().TbCommonConfig.RareItemHammerCountMul;
}

void ProducerRareItemComponent::Awake() {
    coolDownComponent = AddChild<WrapCoolDownComponent>();
    coolDownDuration = Config().TbProducerConfig.CoolDownDuration;
    randomChooseList = AddChild<WrapRandomChooseList>();
    random = Config().TbProducerConfig.RareItemRandom;
}

namespace ProducerRareItemComponentSystem {

void OnInitialize(ProducerRareItemComponent& self, const std::vector<int>& itemIds) {
    WrapRandomChooseListSystem::OnInitialize(*self.randomChooseList, itemIds);
}

void StartCoolDown(ProducerRareItemComponent& self) {
    WrapCoolDownComponentSystem::StartAction(*self.coolDownComponent, self.coolDownDuration);
}

int GenRareItemId(ProducerRareItemComponent& self) {
    const auto& producer = self.RequireParent<Producer>();
    const auto& line = producer.RequireParent<ProducerComponent>();
    if (!ProducerComponentSystem::IsProducerRareItemFeatureActivate(line) || self.coolDownComponent->isCoolDown) {
        return kNoRareItem;
    }
    // With a base of 5 and 3 added by research, a roll below 8 goes on to choose a rare item, and
    // 8 or more gives none.
    if (RandomGenerator::RandomNumber(0, 100) >= self.random + Economy::GetRareItemAddRandom()) return kNoRareItem;

    const int usualId = producer.Require<ProductionListComponent>().itemId;
    WrapRandomChooseList& candidates = *self.randomChooseList;
    // Taken out for the draw, so that a rare item is never the usual one, and put back below for
    // later rolls, when the usual item may be another.
    std::erase(candidates.list, usualId);
    const int rareId = candidates.list.empty() ? kNoRareItem : WrapRandomChooseListSystem::Choose(candidates);
    candidates.list.push_back(usualId);
    return rareId;
}

}  // namespace ProducerRareItemComponentSystem
}  // namespace game

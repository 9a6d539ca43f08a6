#include "model/feature_context.h"

#include "config/config.h"
#include "model/rules/level.h"
#include "model/world/producer_component.h"
#include "model/world/production_line.h"
#include "model/world/world_component.h"

namespace game {
namespace {

// What each activator passes on.
struct Offer {
    const Producer& producer;
    int id = ConfigIdOf(producer);
    int level = LevelOf(producer);
    EntityScene& scene = producer.DomainScene();
    World& ownWorld = ProducerSystem::GetWorld(producer);
    World& currentWorld = *CurrentWorldOf(producer);
};

void WorldProgressFeatureActivate(const Offer& offer) {
    WorldSystem::ProgressFeatureActivate(offer.ownWorld, offer.id, offer.level);
}

void ProducerRareItemFeatureActive(const Offer& offer) {
    for (ProductionLine* line : MembersOf<ProductionLine>(offer.currentWorld.Require<ProductionLineComponent>())) {
        ProducerComponentSystem::ActivateProducerRareItemFeature(line->Require<ProducerComponent>(), offer.id,
                                                                 offer.level);
    }
}

}  // namespace

void FeatureContext::AllFeatureActivate(Producer& producer) {
    const Offer offer{producer};
    WorldProgressFeatureActivate(offer);
    ProducerRareItemFeatureActive(offer);
}

bool FeatureContext::SelfCheckActivate(WrapFeatureComponent& feature) {
    if (feature.active) return false;
    const DocProducer& row = Config().TbProducer.Get(feature.DocData().ActiveId);
    const Ref<Producer> producer =
        ProducerHelper::Get(feature.DomainScene(), row.WorldId, row.ProductionLineId, row.Id);
    return producer && IsUnlock(ProducerSystem::GetWorld(*producer)) &&
           IsUnlock(ProducerSystem::GetProductionLine(*producer)) && IsUnlock(*producer) &&
           WrapFeatureComponentSystem::Activate(feature, row.Id, LevelOf(*producer));
}

void ProducerUnlockEventFeatureActivate(EntityScene&, const ProducerUnlockEvent& event) {
    FeatureContext::AllFeatureActivate(*event.data);
}

void ProducerLevelUpEventFeatureActivate(EntityScene&, const ProducerLevelUpEvent& event) {
    FeatureContext::AllFeatureActivate(*event.data);
}

}  // namespace game

/*
 * Offers a producer's id and level to the game's features whenever that producer is unlocked or
 * gains a level. Both event handlers at the end lead to AllFeatureActivate, which gathers the
 * lookups into one Offer and hands it to the activators in turn. Each activator finds its
 * component in the scene, in the producer's own world or in the current world, and passes the
 * offer on. SelfCheckActivate works the other way round: it starts from one switch and looks up
 * the producer named by that switch's row.
 */
#include "model/feature_context.h"

#include "config/config.h"
#include "features/achievements/achievement.h"
#include "features/ads/ad_component.h"
#include "features/boosts/side_bar_ad.h"
#include "features/boosts/side_bar_selective_feature.h"
#include "features/collection/illustrated.h"
#include "features/feature_parts.h"
#include "features/gifts/flying_object.h"
#include "features/offers/side_bar_information.h"
#include "features/piggy_bank/piggy_bank.h"
#include "features/rate/rate.h"
#include "features/research/research.h"
#include "features/store/in_game_store.h"
#include "model/rules/level.h"
#include "model/world/producer_component.h"
#include "model/world/production_line.h"
#include "model/world/world_component.h"

namespace game {
namespace {

// What each activator passes on.
struct Offer {
    // Has to stay the first member: initializers run in order of declaration, and all the others
    // read it.
    const Producer& producer;
    int id = ConfigIdOf(producer);
    int level = LevelOf(producer);
    EntityScene& scene = producer.DomainScene();
    World& ownWorld = ProducerSystem::GetWorld(producer);
    // Dereferenced at once, so a current world must exist before an Offer is built, even for
    // activators that use only the scene.
    World& currentWorld = *CurrentWorldOf(producer);
};

void InGameStoreFeatureActivate(const Offer& offer) {
    auto& store = offer.scene.Require<InGameStoreComponent>();
    InGameStoreComponentSystem::FeatureActivate(store, offer.id, offer.level);
    InGameStoreComponentSystem::UIMainAdGemFeatureActivate(store, offer.id, offer.level);
    InGameStoreComponentSystem::UIMainNoAdFeatureActivate(store, offer.id, offer.level);
}

void SideBarFeatureActivate(const Offer& offer) {
    // The loop runs over a copied list, so an activation that adds to the registry does not
    // disturb it.
    for (SideBarAd* boost : MembersOf<SideBarAd>(offer.scene.Require<SideBarAdComponent>())) {
        SideBarAdSystem::Activate(*boost, offer.id, offer.level);
    }
}

void RateFeatureActivate(const Offer& offer) {
    WrapFeatureComponent& feature = *offer.scene.Require<RateComponent>().featureComponent;
    // Passes an event along so that listeners can be told, which SelfCheckActivate does not do
    // when it activates a switch.
    ActivateAndPublish(feature, offer.id, offer.level, RateFeatureActivateEvent{});
}

void ResearchFeatureActivate(const Offer& offer) {
    // Taken from the producer's own world, so progress made outside the current world still
    // reaches the research it belongs to.
    auto& research = offer.ownWorld.Require<ResearchComponent>();
    ResearchComponentSystem::Activate(research, offer.id, offer.level);
    ResearchComponentSystem::ActivateAddOption(research, offer.id, offer.level);
}

void WorldProgressFeatureActivate(const Offer& offer) {
    WorldSystem::ProgressFeatureActivate(offer.ownWorld, offer.id, offer.level);
}

void AdInterstitialFeatureActivate(const Offer& offer) {
    AdInterstitialComponentSystem::Activate(AdComponentSystem::GetAdInterstitial(AdsOf(offer.scene)), offer.id,
                                            offer.level);
}

void SideBarInformationFeatureActivate(const Offer& offer) {
    SideBarInformationComponentSystem::Activate(offer.scene.Require<SideBarInformationComponent>(), offer.id,
                                                offer.level);
}

void PiggyBankFeatureActivate(const Offer& offer) {
    PiggyBankComponentSystem::Activate(offer.scene.Require<PiggyBankComponent>(), offer.id, offer.level);
}

void AchievementFeatureActive(const Offer& offer) {
    AchievementComponentSystem::Activate(offer.currentWorld.Require<AchievementComponent>(), offer.id, offer.level);
}

void FlyingObjectFeatureActive(const Offer& offer) {
    FlyingObjectComponentSystem::Activate(offer.scene.Require<FlyingObjectComponent>(), offer.id, offer.level);
}

void ProducerRareItemFeatureActive(const Offer& offer) {
    // Walks the registry and not the list of unlocked members, so locked lines get the offer too.
    for (ProductionLine* line : MembersOf<ProductionLine>(offer.currentWorld.Require<ProductionLineComponent>())) {
        ProducerComponentSystem::ActivateProducerRareItemFeature(line->Require<ProducerComponent>(), offer.id,
                                                                 offer.level);
    }
}

void SideBarSelectiveFeatureActivate(const Offer& offer) {
    const auto& boosts = offer.currentWorld.Require<SideBarSelectiveFeatureComponent>();
    for (SideBarSelectiveFeature* boost : MembersOf<SideBarSelectiveFeature>(boosts)) {
        SideBarSelectiveFeatureSystem::Activate(*boost, offer.id, offer.level);
    }
}

void IllustratedComponentFeatureActive(const Offer& offer) {
    IllustratedComponentSystem::Activate(offer.currentWorld.Require<IllustratedComponent>(), offer.id, offer.level);
}

}  // namespace

// No id is filtered here: whether this producer and level matter to a feature is left to the call
// that receives them. A producer comes back at every level, so the receivers must cope with
// repeated offers. An exception from one activator keeps the offer from those after it.
void FeatureContext::AllFeatureActivate(Producer& producer) {
    const Offer offer{producer};
    InGameStoreFeatureActivate(offer);
    SideBarFeatureActivate(offer);
    RateFeatureActivate(offer);
    ResearchFeatureActivate(offer);
    WorldProgressFeatureActivate(offer);
    AdInterstitialFeatureActivate(offer);
    SideBarInformationFeatureActivate(offer);
    PiggyBankFeatureActivate(offer);
    AchievementFeatureActive(offer);
    FlyingObjectFeatureActive(offer);
    ProducerRareItemFeatureActive(offer);
    SideBarSelectiveFeatureActivate(offer);
    IllustratedComponentFeatureActive(offer);
}

// True only when this very call switched the feature on; a feature that is active already answers
// false.
bool FeatureContext::SelfCheckActivate(WrapFeatureComponent& feature) {
    if (feature.active) return false;
    const DocProducer& row = Config().TbProducer.Get(feature.DocData().ActiveId);
    const Ref<Producer> producer =
        ProducerHelper::Get(feature.DomainScene(), row.WorldId, row.ProductionLineId, row.Id);
    // The order matters. The handle is tested before it is dereferenced, and Activate comes last
    // so that it runs only when all the locks are open. With world and producer unlocked but the
    // line still locked, the chain stops at the line and the switch is not touched.
    return producer && IsUnlock(ProducerSystem::GetWorld(*producer)) &&
           IsUnlock(ProducerSystem::GetProductionLine(*producer)) && IsUnlock(*producer) &&
           WrapFeatureComponentSystem::Activate(feature, row.Id, LevelOf(*producer));
}

// The scene argument is not needed, because the Offer takes the scene from the producer itself.
void ProducerUnlockEventFeatureActivate(EntityScene&, const ProducerUnlockEvent& event) {
    FeatureContext::AllFeatureActivate(*event.data);
}

// Level is part of the offer, so a gate that was refused at the unlock gets another chance here.
void ProducerLevelUpEventFeatureActivate(EntityScene&, const ProducerLevelUpEvent& event) {
    FeatureContext::AllFeatureActivate(*event.data);
}

}  // namespace game

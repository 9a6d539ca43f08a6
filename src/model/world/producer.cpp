/*
 * Runs a producer from its unlock through building, choice of item, levels, stars and resets to
 * the making of its items. Most player actions take one course: a context or component system is
 * asked first, a refusal gives false with nothing published, and a success is announced by an
 * event. A new producer gets its parts in Awake and a loaded one brings them from the save and
 * goes through Deserialize; both then add the unsaved parts in the same way.
 */
#include "model/world/producer.h"

#include "config/config.h"
#include "core/serialization/restored.h"
#include "model/economy/numerical_calculation.h"
#include "model/player/player_info.h"
#include "model/presentation_hooks.h"
#include "model/rules/level.h"
#include "model/world/item.h"
#include "model/world/producer_component.h"
#include "model/world/production_line.h"
#include "model/world/production_list.h"
#include "model/world/production_speed_up.h"
#include "model/world/publish.h"
#include "model/world/world_component.h"

namespace game {
namespace {

namespace Economy = NumericalCalculationComponentProducerSystem;

// What is not saved, so that retuned tables apply to old saves.
void AddUnsavedState(Producer& self) {
    // The level, reset and star components must be there already, since their limits are set here:
    // Awake adds them first, and a loaded producer has them from the save.
    const DocProducer& row = self.DocData();
    ProducerRareItemComponentSystem::OnInitialize(self.AddComponent<ProducerRareItemComponent>(), row.ItemIdList);
    self.AddComponent<ProducerProductionSpeedUpComponent>();
    WrapStarComponentSystem::SetStarInterval(self.Require<WrapStarComponent>(),
                                             Config().TbProducerConfig.ProducerStarInterval);
    WrapLevelComponentSystem::SetMaxLevel(self.Require<WrapLevelComponent>(), row.MaxLevel);
    WrapResetComponentSystem::SetMaxReset(self.Require<WrapResetComponent>(), row.MaxReset);
}

bool IsFirstOfTheGame(const Producer& self) {
    const World& world = *WorldComponentSystem::GetFirstChild(self.DomainScene().Require<WorldComponent>());
    const ProductionLine& line =
        *ProductionLineComponentSystem::GetFirstChild(world.Require<ProductionLineComponent>());
    // Compared by config id with the first producer of the first line of the first world, so the
    // answer follows the order of the children and not a fixed id.
    return ConfigIdOf(self) == ConfigIdOf(*ProducerComponentSystem::GetFirstChild(line.Require<ProducerComponent>()));
}

enum class StarEffect { Play, Skip };

// True means that a level was gained, whether or not it brought a star. The level event goes out
// before the star is added, so its listeners still see the old star count. StarEffect governs the
// particle alone: the gems and the star event come either way.
bool GainLevel(Producer& self, const CurrencyInfo& price, StarEffect effect) {
    if (!LevelContext::LevelUp(self.Require<WrapLevelComponent>(), price)) return false;
    PublishAbout<ProducerLevelUpEvent>(self);
    if (WrapStarComponentSystem::AddStar(self.Require<WrapStarComponent>())) {
        if (effect == StarEffect::Play) Present(&PresentationHooks::playUpgradeStarParticle, self);
        PlayerOf(self).AddGem(Config().TbProducerConfig.StarGemReward);
        PublishAbout<ProducerStarEvent>(self);
    }
    return true;
}

}  // namespace

void Producer::Awake(int configId) {
    const DocProducer& row = Config().TbProducer.Get(configId);
    AddChainedConfigId(*this, row);
    AddComponent<WrapLevelComponent>();
    WrapResetComponentFactory::NewComponent(*this);
    WrapStarComponentSystem::Reset(AddComponent<WrapStarComponent>());
    AddBuildSteps(*this, row.AvailableId);
    AddUnsavedState(*this);
}

void Producer::Deserialize() {
    // The build is taken up first, so that the manual check at the end reads isAvailable as this
    // leaves it. By then the unsaved parts are in place too, for whoever hears the event it may
    // publish.
    ProducerSystem::ContinueAvailable(*this);
    AddUnsavedState(*this);
    ProducerSystem::CheckManualAvailable(*this);
}

void Producer::Verify() const {
    using namespace Restored;
    RequireComponents<WrapResetComponent, WrapStarComponent, AvailableComponent, ManualAvailableComponent>(*this);
    // A locked producer has no production list yet, as Unlock adds it; an unlocked one needs it
    // for each item it makes.
    if (Component<WrapUnlockComponent>(*this).isUnlock) RequireComponents<ProductionListComponent>(*this);
    // The rows are looked up only so that a missing one throws now, before anything is attached,
    // and not later in play.
    std::ignore = Config().TbProducer.Get(ConfigId(*this));
    std::ignore = Config().TbProducerSpeed.Get(Component<WrapLevelComponent>(*this).level);
}

const DocProducer& Producer::DocData() const { return Config().TbProducer.Get(ConfigIdOf(*this)); }

const DocProducerWorkStation& Producer::DocWorkStation() const {
    return Config().TbProducerWorkStation.Get(DocData().WorkStationId);
}

namespace ProducerSystem {

// Two steps up: the direct parent is the component that holds the producers, and its parent is the
// line.
ProductionLine& GetProductionLine(const Producer& self) { return self.RequireParent().RequireParent<ProductionLine>(); }

World& GetWorld(const Producer& self) { return ProductionLineSystem::GetWorld(GetProductionLine(self)); }

CurrencyInfo GetUnlockCost(const Producer& self) {
    // The first producer costs nothing, so a new game can begin without any money.
    return IsFirstOfTheGame(self) ? kFree : CurrencyInfo::Money(Economy::GetProducerUnlockCost(self));
}

bool CanUnlock(const Producer& self) {
    return UnlockContext::CanUnlock(self.Require<WrapUnlockComponent>(), GetUnlockCost(self));
}

bool Unlock(Producer& self, ProducerComponent& producers) {
    if (!UnlockContext::Unlock(self.Require<WrapUnlockComponent>(), producers, GetUnlockCost(self))) return false;
    // The list comes before the build starts and before the event, so listeners find an item
    // already set. The -1 asks for the first item of the producer's table row.
    AddProductionList(self, -1);
    StartAvailable(self);
    PublishAbout<ProducerUnlockEvent>(self);
    return true;
}

void AddProductionList(Producer& self, int itemId) {
    // A list that exists is left alone, whatever item is asked for.
    if (self.GetComponent<ProductionListComponent>()) return;
    // For a row with items 7 and 8, -1 gives 7, while 8 gives 8. An empty row throws at at(0) if
    // no item is named.
    self.AddComponent<ProductionListComponent>(itemId < 0 ? self.DocData().ItemIdList.at(0) : itemId);
}

// Unlike the overload above, this changes the list in place and so needs one to exist, which holds
// from the unlock on.
void AddProductionList(Producer& self, const ProduceChooseItemInfo& choice) {
    auto& list = self.Require<ProductionListComponent>();
    list.itemId = choice.itemId;
    list.chosenItemPriceIncrease = choice.itemPriceIncrease;
}

void StartAvailable(Producer& self) {
    AvailableComponentSystem::StartAction(self.Require<AvailableComponent>(), TimerInvokeType::ProducerAvailable);
}

void ContinueAvailable(Producer& self) {
    AvailableComponentSystem::ContinueAction(self.Require<AvailableComponent>(), TimerInvokeType::ProducerAvailable);
}

void FinishAvailable(Producer& self) { PublishAbout<ProducerAvailableEvent>(self); }

bool ManualAvailable(Producer& self) {
    if (!ManualAvailableComponentSystem::ManualAvailable(self.Require<ManualAvailableComponent>())) return false;
    PublishAbout<ProducerManuelAvailableEvent>(self);
    return true;
}

void CheckManualAvailable(Producer& self) {
    // Both halves are needed, the finished build and the player's choice of item, and they may
    // come in either order. Calling this after either one is enough, as it does nothing until the
    // other is there.
    if (self.Require<AvailableComponent>().isAvailable && self.hasChooseItem) ManualAvailable(self);
}

void CheckSetItem(Producer& self) {
    if (FeatureGroup::IsManualAvailable(self)) PublishAbout<ProducerSetItemEvent>(self);
}

int GetStar(const Producer& self) { return self.Require<WrapStarComponent>().star; }

CurrencyInfo GetLevelUpCost(const Producer& self) { return CurrencyInfo::Money(Economy::GetProducerLevelUpCost(self)); }

bool CanLevelUp(const Producer& self) {
    return LevelContext::CanLevelUp(self.Require<WrapLevelComponent>(), GetLevelUpCost(self));
}

bool LevelUp(Producer& self) { return GainLevel(self, GetLevelUpCost(self), StarEffect::Play); }

// Takes the same path as LevelUp, at the ad's cost and without the star particle. Its result is
// dropped, so a caller cannot tell from here whether the level was gained.
void AdUpgradeLevel(Producer& self) { GainLevel(self, GetAdLevelUpCost(self), StarEffect::Skip); }

CurrencyInfo GetResetCost(const Producer& self) {
    // Only the producer with this fixed id is free, and only until its first reset; after that it
    // pays the usual gems.
    const bool isFree = ConfigIdOf(self) == kFirstProducerId &&
                        WrapResetComponentSystem::IsNeverReset(self.Require<WrapResetComponent>());
    return CurrencyInfo::Gems(isFree ? 0 : Config().TbProducerConfig.ResetGemCount);
}

bool IsRequiredReset(const Producer& self) {
    return WrapResetComponentSystem::IsRequiredReset(self.Require<WrapResetComponent>());
}

bool CanReset(const Producer& self) {
    return ResetContext::CanReset(self.Require<WrapResetComponent>(), GetResetCost(self));
}

bool Reset(Producer& self) {
    if (!ResetContext::Reset(self.Require<WrapResetComponent>(), GetResetCost(self))) return false;
    PublishAbout<ProducerResetEvent>(self);
    return true;
}

// Resets without asking for a price or whether one is allowed, but publishes the same event as
// Reset, so listeners cannot tell the two apart.
void DoReset(Producer& self) {
    WrapResetComponentSystem::DoReset(self.Require<WrapResetComponent>());
    PublishAbout<ProducerResetEvent>(self);
}

bool IsMax(const Producer& self) {
    // Levels alone are not enough: a producer at its top level that still has resets left is not
    // at its maximum.
    return WrapResetComponentSystem::IsMax(self.Require<WrapResetComponent>()) &&
           WrapLevelComponentSystem::IsMax(self.Require<WrapLevelComponent>());
}

Item& GenProductionItem(Producer& self) {
    const int rareId = ProducerRareItemComponentSystem::GenRareItemId(self.Require<ProducerRareItemComponent>());
    // kNoRareItem is -1, so it fails this test and the item chosen in the production list is made
    // instead.
    const bool isRare = rareId > 0;
    Item& item = self.AddChild<Item>(isRare ? rareId : self.Require<ProductionListComponent>().itemId);
    if (isRare) item.AddComponent<RareItemComponent>();
    self.productionItem = item;  // before it is priced, so that a rare one counts
    ItemSystem::SetPrice(item, Economy::GetProducerIncome(self));
    // Selling needs this link, because OnSale asks the producer for its income at that moment and
    // does not use the price set above.
    item.parentProducer = self;
    return item;
}

}  // namespace ProducerSystem

void ProducerAvailableTimer(Producer& producer) {
    // The event goes out only on the tick for which TickBuild gives true; other ticks publish
    // nothing from here.
    if (TickBuild(producer)) ProducerSystem::FinishAvailable(producer);
}

}  // namespace game

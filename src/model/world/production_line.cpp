/*
 * Takes a world's production lines through purchase, build and confirmation, publishing an event
 * at each step. ProductionLineComponent holds the chain and tests the order; ProductionLineSystem
 * then tests price and lock, takes the payment and starts the build. The timer, an ad and gems are
 * three ways into FinishAvailable, which announces the end of the build. Progress also depends on
 * the producers below: a line opens only when the one before it is built and has all its producers
 * unlocked.
 */
#include "model/world/production_line.h"

#include <algorithm>
#include <cmath>

#include "config/config.h"
#include "core/serialization/restored.h"
#include "model/world/producer_component.h"
#include "model/world/publish.h"
#include "model/world/world_component.h"

namespace game {

namespace Registry = ConfigIdChildDictComponentSystem;
namespace Unlocked = ConfigIdUnlockChildDictComponentSystem;

void ProductionLine::Awake(int configId) {
    const DocProductionLine& row = Config().TbProductionLine.Get(configId);
    AddChainedConfigId(*this, row);
    AddBuildSteps(*this, row.AvailableId);
    // The producers exist from the line's creation, before it is bought, as a chain that starts at
    // the row's FirstChildId.
    AddComponent<ProducerComponent>(row.FirstChildId);
}

// Neither this nor ContinueAvailable looks at the state of the build, so lines that are unbought
// or finished are passed to ContinueAction as well.
void ProductionLine::Deserialize() { ProductionLineSystem::ContinueAvailable(*this); }

void ProductionLine::Verify() const {
    Restored::RequireComponents<WrapUnlockComponent, AvailableComponent, ManualAvailableComponent, ProducerComponent>(
        *this);
    // Only the lookup matters here, and its result is dropped. It brings a restored id to the
    // config table during the check, not first when DocData is called.
    std::ignore = Config().TbProductionLine.Get(Restored::ConfigId(*this));
}

const DocProductionLine& ProductionLine::DocData() const { return Config().TbProductionLine.Get(ConfigIdOf(*this)); }

namespace ProductionLineSystem {

// Climbs two levels: the line's parent is the ProductionLineComponent, and that one's parent is
// the world.
World& GetWorld(const ProductionLine& self) { return self.RequireParent().RequireParent<World>(); }

bool IsAvailable(const ProductionLine& self) { return self.Require<AvailableComponent>().isAvailable; }

bool IsManualAvailable(const ProductionLine& self) {
    return self.Require<ManualAvailableComponent>().isManualAvailable;
}

bool IsAllChildUnlock(const ProductionLine& self) {
    return Unlocked::IsAllUnlock(GetUnlockChildDict(self.Require<ProducerComponent>()));
}

bool IsPreUnlock(const ProductionLine& self) {
    // The head of the chain has no line before it and must leave here, because the predecessor is
    // dereferenced below.
    if (self.DocData().PreId <= 0) return true;
    const auto previous = Registry::GetPre<ProductionLine>(GetChildDict(self.RequireParent()), ConfigIdOf(self));
    // Asks for a bought and full predecessor, but not for a finished build;
    // CanNextChildShowUnlockInfo adds that.
    return IsUnlock(*previous) && IsAllChildUnlock(*previous);
}

CurrencyInfo GetUnlockCost(const ProductionLine& self) {
    const DocProductionLine& row = self.DocData();
    // A cost of 2.5 with unit 3 and a world multiplier of 2 gives 1000 * 2.5 * 2 = 5000. The
    // rounding to whole money sends halves to the even neighbour by default, so 2.5 would become
    // 2.
    const double price = std::pow(10.0, row.UnlockCostUnit) * row.UnlockCost * WorldSystem::GetMulValue(GetWorld(self));
    return CurrencyInfo::Money(std::nearbyint(price));
}

bool CanUnlock(const ProductionLine& self) {
    // The timer test keeps a line whose build is under way from being bought again.
    return UnlockContext::CanUnlock(self.Require<WrapUnlockComponent>(), GetUnlockCost(self)) && IsPreUnlock(self) &&
           !AvailableComponentSystem::HasTimer(self.Require<AvailableComponent>());
}

bool Unlock(ProductionLine& self, ProductionLineComponent& lines) {
    if (!UnlockContext::Unlock(self.Require<WrapUnlockComponent>(), lines, GetUnlockCost(self))) return false;
    // Started before the event goes out, so that listeners find the build already begun. A refused
    // payment has returned by now, with nothing started or published.
    StartAvailable(self);
    PublishAbout<ProductionLineUnlockEvent>(self);
    return true;
}

void StartAvailable(ProductionLine& self) {
    // A finished build is left as it is and starts no new action.
    if (IsAvailable(self)) return;
    AvailableComponentSystem::StartAction(self.Require<AvailableComponent>(), TimerInvokeType::ProductionLineAvailable);
}

void ContinueAvailable(ProductionLine& self) {
    AvailableComponentSystem::ContinueAction(self.Require<AvailableComponent>(),
                                             TimerInvokeType::ProductionLineAvailable);
}

// Changes nothing in the line: the build state lives in AvailableComponent, and callers deal with
// it before they come here.
void FinishAvailable(ProductionLine& self) { PublishAbout<ProductionLineAvailableFinishEvent>(self); }

void OnAdAvailable(ProductionLine& self) {
    AvailableComponentSystem::Available(self.Require<AvailableComponent>());
    FinishAvailable(self);
}

void OnGemAvailable(ProductionLine& self) {
    AvailableContext::AvailableByCurrency(self.Require<AvailableComponent>());
    FinishAvailable(self);
}

bool ManualAvailable(ProductionLine& self) {
    // A refused confirmation ends here, so listeners hear only of one that took effect.
    if (!ManualAvailableComponentSystem::ManualAvailable(self.Require<ManualAvailableComponent>())) return false;
    PublishAbout<ProductionLineManuelAvailableEvent>(self);
    return true;
}

}  // namespace ProductionLineSystem

void ProductionLineAvailableTimer(ProductionLine& line) {
    // TickBuild's answer decides whether the end is announced; while it is false, nothing is
    // published.
    if (TickBuild(line)) ProductionLineSystem::FinishAvailable(line);
}

void ProductionLineComponent::Awake(int firstLineId) {
    AddChainedMembers<ProductionLine>(*this, Config().TbProductionLine, firstLineId);
}

void ProductionLineComponent::Deserialize() { RestoreUnlockChildDict(*this); }

void ProductionLineComponent::Verify() const { Restored::RequireChain(*this); }

namespace ProductionLineComponentSystem {

Ref<ProductionLine> GetChild(const ProductionLineComponent& self, int configId) {
    return Registry::Get<ProductionLine>(GetChildDict(self), configId);
}

Ref<ProductionLine> GetFirstChild(const ProductionLineComponent& self) {
    return Registry::GetFirst<ProductionLine>(GetChildDict(self));
}

Ref<ProductionLine> GetLastUnlockChild(const ProductionLineComponent& self) {
    return Unlocked::GetLastUnlockChild<ProductionLine>(GetUnlockChildDict(self));
}

Ref<ProductionLine> GetNextUnlockChild(const ProductionLineComponent& self) {
    return Unlocked::GetNextUnlockChild<ProductionLine>(GetUnlockChildDict(self));
}

Ref<ProductionLine> GetLastManualAvailableChild(const ProductionLineComponent& self) {
    Ref<ProductionLine> last;
    for (ProductionLine* line : UnlockedMembersOf<ProductionLine>(self)) {
        if (FeatureGroup::IsManualAvailable(*line)) last = line;
    }
    return last;
}

Ref<ProductionLine> GetRandomChild(const ProductionLineComponent& self) {
    return dynamic_cast<ProductionLine*>(RandomUnlockedMemberOf(self));
}

bool AllUnlock(const ProductionLineComponent& self) {
    // Runs over all members, not just the unlocked ones, since a single locked line has to make
    // the answer false.
    return std::ranges::all_of(MembersOf<ProductionLine>(self), [](const ProductionLine* line) {
        return IsUnlock(*line) && ProductionLineSystem::IsAllChildUnlock(*line);
    });
}

int GetUnlockProducerCount(const ProductionLineComponent& self) {
    int count = 0;
    for (const ProductionLine* line : UnlockedMembersOf<ProductionLine>(self)) {
        // The line itself need only be bought; confirmation is asked of its producers. Lines with
        // 3 and 2 confirmed producers add up to 5.
        count += ProducerComponentSystem::GetUnlockProducerCount(line->Require<ProducerComponent>());
    }
    return count;
}

bool CanNextChildShowUnlockInfo(const ProductionLineComponent& self, int configId) {
    const auto previous = Registry::GetPre<ProductionLine>(GetChildDict(self), configId);
    return !previous || (ProductionLineSystem::IsAllChildUnlock(*previous) && FeatureGroup::IsAvailable(*previous));
}

bool CanUnlockChild(const ProductionLineComponent& self, int configId) {
    return CanNextChildShowUnlockInfo(self, configId) && ProductionLineSystem::CanUnlock(*GetChild(self, configId));
}

bool UnlockChild(ProductionLineComponent& self, int configId) {
    return CanUnlockChild(self, configId) && ProductionLineSystem::Unlock(*GetChild(self, configId), self);
}

void UnlockFirstChild(ProductionLineComponent& self) {
    ProductionLine& first = *GetFirstChild(self);
    UnlockChild(self, ConfigIdOf(first));
    ProductionLineSystem::ManualAvailable(first);
    // Comes last, so that the window for the first producer opens on a line already bought and
    // confirmed.
    ProducerComponentSystem::UnlockFirstChild(first.Require<ProducerComponent>());
}

}  // namespace ProductionLineComponentSystem

Ref<ProductionLine> ProductionLineHelper::Get(const EntityScene& scene, int worldId, int productionLineId) {
    // GetComponent is used instead of Require because a scene without worlds is a valid case here.
    // Each step hands an earlier miss on as an empty result.
    const auto* worlds = scene.GetComponent<WorldComponent>();
    const Ref<World> world = worlds ? WorldComponentSystem::GetChild(*worlds, worldId) : nullptr;
    const auto* lines = world ? world->GetComponent<ProductionLineComponent>() : nullptr;
    return lines ? ProductionLineComponentSystem::GetChild(*lines, productionLineId) : nullptr;
}

}  // namespace game

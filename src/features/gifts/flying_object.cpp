/*
 * Sends gifts up one at a time and applies what they grant. StartReappear begins a delay,
 * FinishReappear draws a gift without a running effect, and SendUp loads its view and shows it. A
 * claim then either pays money at once or starts the gift's own actionTimer, which
 * FlyingObjectAdStartTimer counts down. The component holds the one delay that its gifts share,
 * while each gift has its own countdown, so several effects can run together.
 */
#include "features/gifts/flying_object.h"

#include <stdexcept>
#include <tuple>

#include "config/config.h"
#include "core/serialization/restored.h"
#include "core/util/random_generator.h"
#include "features/boosts/timed_boost.h"
#include "features/feature_parts.h"
#include "model/player/player_info.h"
#include "model/presentation_hooks.h"
#include "model/rules/config_id.h"
#include "model/world/publish.h"

namespace game {
namespace {

const std::string& RewardEventOf(EFlyingObjectType type) {
    const DocAdEventConfig& names = Config().TbAdEventConfig;
    switch (type) {
        case EFlyingObjectType::SpeedUp:
            return names.FlyingObjectSpeedUpAdReward;
        case EFlyingObjectType::FreeMoney:
            return names.FlyingObjectFreeMoneyAdReward;
        case EFlyingObjectType::AutomaticCollection:
            return names.FlyingObjectAutomaticCollectionAdReward;
    }
    throw std::out_of_range("unknown kind of gift");
}

// The hooks are taken by value because the coroutine outlives the caller's statement and needs its
// own copy after the wait. Either entity may be disposed of while the view loads, so each is
// checked before use. A failed load is logged and starts a new delay, so that another gift gets
// its turn.
KoVoid SendUp(FlyingObjectComponent& gifts, FlyingObject& gift, FlyingObjectViewHooks view) {
    try {
        co_await view.load(gift);
        if (!gift.IsDisposed()) view.appear(gift);
    } catch (...) {
        LogPrinter::Error(std::current_exception());
        if (!gifts.IsDisposed()) FlyingObjectComponentSystem::StartReappear(gifts);
    }
}

}  // namespace

void FlyingObject::Awake(int type) {
    AddComponent<ConfigIdComponent>(type);
    actionTimer = WrapRepeatedRestTimerFactory::NewChild(*this);
}

// Points actionTimer at the timer among the children, the one that is in the tree.
void FlyingObject::Deserialize() { BindToChild(*this, actionTimer); }

void FlyingObject::Verify() const {
    Restored::RequireChildren<WrapRepeatedRestTimer>(*this);
    std::ignore = Config().TbFlyingObject.Get(Restored::ConfigId(*this));
}

const DocFlyingObject& FlyingObject::DocData() const { return Config().TbFlyingObject.Get(ConfigIdOf(*this)); }

namespace FlyingObjectSystem {

// Zero stands for no effect.
float GetValue(const FlyingObject& self) { return self.actionTimer->hasTimer ? self.DocData().RewardValue : 0; }

// A second claim during the effect lengthens it without another start event.
void ClaimActionAdReward(FlyingObject& self) {
    if (StartOrExtendEffect(*self.actionTimer, TimerInvokeType::FlyingObjectStart, GetActionDuration(self))) {
        PublishAbout<FlyingObjectActionStartEvent>(self);
    }
}

int GetActionDuration(const FlyingObject& self) { return self.DocData().RewardDuration; }

void ClaimMoneyAdReward(FlyingObject& self) { PlayerOf(self).AddMoney(GetADReward(self)); }

// RewardValue is read as seconds of income here: 600 at 20 a second pays 12000. The rate is taken
// at the moment of the call, so the sum can change between showing and claiming it.
double GetADReward(const FlyingObject& self) { return IncomeOfSeconds(self.DocData().RewardValue); }

// Runs on each tick of any gift, so it has to filter out the other kinds.
void AutoCollect(FlyingObject& self) {
    if (self.DocData().Type != EFlyingObjectType::AutomaticCollection || !self.actionTimer->hasTimer) return;
    Present(&PresentationHooks::onSaleMoney);
}

void FinishAction(FlyingObject& self) {
    WrapRepeatedRestTimerSystem::Finish(*self.actionTimer);
    PublishAbout<FlyingObjectActionStopEvent>(self);
}

// A gift with nothing to resume still publishes a stop, which lets handlers return to their idle
// state after a load.
void ContinueActionTimer(FlyingObject& self) {
    if (ResumeEffect(*self.actionTimer, TimerInvokeType::FlyingObjectStart)) {
        PublishAbout<FlyingObjectActionStartEvent>(self);
    } else {
        FinishAction(self);
        FlyingObjectComponentSystem::StartReappear(self.RequireParent<FlyingObjectComponent>());
    }
}

}  // namespace FlyingObjectSystem

void FlyingObjectComponent::Awake() {
    auto& registry = AddComponent<ConfigIdChildDictComponent>();
    featureComponent =
        WrapFeatureComponentFactory::NewChild(*this, Config().TbFlyingObjectConfig.FlyingObjectFeatureId);
    dailyTimes = WrapDailyTimesFactory::NewChild(*this, kBoostUsesADay);
    reappearTimer = WrapRepeatedTimerFactory::NewChild(*this);
    for (const DocFlyingObject& row : Config().TbFlyingObject.DataList()) {
        FlyingObjectComponentSystem::SetAdRewardEvent(
            ConfigIdChildDictComponentSystem::AddToDict<FlyingObject>(registry, *this, static_cast<int>(row.Type)));
    }
}

// Neither the delay timer nor the advertisement names come from the save, so both are set up
// again. The delay itself starts later, in StartReappear.
void FlyingObjectComponent::Deserialize() {
    BindToChild(*this, featureComponent);
    BindToChild(*this, dailyTimes);
    for (FlyingObject* gift : Children<FlyingObject>()) FlyingObjectComponentSystem::SetAdRewardEvent(*gift);
    reappearTimer = WrapRepeatedTimerFactory::NewChild(*this);
}

void FlyingObjectComponent::Verify() const {
    Restored::RequireChildren<WrapFeatureComponent, WrapDailyTimes>(*this);
    Restored::RequireRegistry(*this);
}

namespace FlyingObjectComponentSystem {

void Activate(FlyingObjectComponent& self, int producerId, int level) {
    if (WrapFeatureComponentSystem::Activate(*self.featureComponent, producerId, level)) StartReappear(self);
}

void StartReappear(FlyingObjectComponent& self) {
    WrapRepeatedTimerSystem::Start(*self.reappearTimer, TimerInvokeType::FlyingObjectReappear,
                                   Config().TbFlyingObjectConfig.FlyingObjectSpawnDuration);
}

void FinishReappear(FlyingObjectComponent& self) {
    // Stopping comes before everything else: the timer repeats, and StartReappear would have no
    // effect on one that still runs.
    WrapRepeatedTimerSystem::Stop(*self.reappearTimer);
    FlyingObject* gift = RandomFlyingObject(self);
    // With every gift's effect running there is nothing to send, so the draw is tried again after
    // another delay.
    if (!gift) return StartReappear(self);
    if (const auto* view = EntityEventSystem::Find<FlyingObjectViewHooks>()) SendUp(self, *gift, *view);
}

// Works on its own list, so erasing from it leaves the children alone. If one of three gifts is
// running, the draw is between the other two; if all are, the result is null.
FlyingObject* RandomFlyingObject(const FlyingObjectComponent& self) {
    std::vector<FlyingObject*> idle = self.Children<FlyingObject>();
    std::erase_if(idle, [](const FlyingObject* gift) { return gift->actionTimer->hasTimer; });
    return idle.empty() ? nullptr : RandomGenerator::RandomArray(idle);
}

// Gifts without an effect have already asked for the delay by the time the loop ends. The last
// call covers the case where every gift resumed, and changes nothing if the delay is running.
void ContinueActionTimer(FlyingObjectComponent& self) {
    for (FlyingObject* gift : self.Children<FlyingObject>()) FlyingObjectSystem::ContinueActionTimer(*gift);
    StartReappear(self);
}

Ref<FlyingObject> GetChild(const FlyingObjectComponent& self, EFlyingObjectType type) {
    return ConfigIdChildDictComponentSystem::Get<FlyingObject>(GetChildDict(self), static_cast<int>(type));
}

void SetAdRewardEvent(FlyingObject& gift) { gift.adRewardEvent = RewardEventOf(gift.DocData().Type); }

}  // namespace FlyingObjectComponentSystem

// Collecting comes before the countdown because AutoCollect needs a running timer; in the other
// order the final tick would collect nothing.
void FlyingObjectAdStartTimer(FlyingObject& gift) {
    FlyingObjectSystem::AutoCollect(gift);
    if (WrapRepeatedRestTimerSystem::Run(*gift.actionTimer)) FlyingObjectSystem::FinishAction(gift);
}

}  // namespace game

/*
 * Chooses the window that greets a newly available producer. The unlock event, the available event
 * and the hiding of the unlock popup all lead to Welcome, which opens either the card choice or
 * the popup. A producer that arrives while one of them is up is not queued. The scan in
 * WelcomeWaitingProducer finds it again after the popup has hidden.
 */
#include "ui/windows/new_producer_unlock/new_producer_welcome.h"

#include "config/rows/production.h"
#include "core/events/entity_event_system.h"
#include "model/world/producer_component.h"
#include "model/world/world_component.h"
#include "ui/kit/ui_component.h"

namespace game {

struct UINewProducerChooseItem;
struct UINewProducerUnlock;

namespace {

bool IsWelcomeUnderWay() {
    return Windows().IsWindowInVisible<UINewProducerChooseItem>() || Windows().IsWindowInVisible<UINewProducerUnlock>();
}

KoTask<> Welcome(Producer& producer) {
    if (!FeatureGroup::IsAvailable(producer) || IsWelcomeUnderWay()) co_return;
    if (producer.DocData().NeedChooseCard) {
        co_await Windows().ShowWindow<UINewProducerChooseItem>(&producer);
    } else {
        // With no card to choose, the choice counts as made before the popup opens. The card path
        // leaves this flag alone.
        producer.hasChooseItem = true;
        co_await Windows().ShowWindow<UINewProducerUnlock>(&producer);
    }
}

}  // namespace

KoTask<> ProducerUnlockEventUIShow(EntityScene&, ProducerUnlockEvent event) { co_await Welcome(*event.data); }

KoTask<> ProducerAvailableEventUIShow(EntityScene& scene, ProducerAvailableEvent event) {
    if (FeatureGroup::IsManualAvailable(*event.data)) {
        EntityEventSystem::Publish(scene, ProducerManuelAvailableEvent{event.data});
    } else {
        co_await Welcome(*event.data);
    }
}

KoTask<> HideWindowEventNewProducerShow(EntityScene& scene, HideWindowEvent event) {
    // The type check keeps the hiding of other windows, the card choice included, from starting a
    // scan.
    if (event.data->WindowId == TypeIdOf<UINewProducerUnlock>()) co_await WelcomeWaitingProducer(scene);
}

KoTask<> WelcomeWaitingProducer(EntityScene& scene) {
    for (Producer* producer : UnlockedProducersOf(*CurrentWorldOf(scene))) {
        // Confirmed producers are passed over. The first match ends the loop, so one call opens at
        // most one window.
        if (FeatureGroup::IsAvailable(*producer) && !FeatureGroup::IsManualAvailable(*producer)) {
            return Welcome(*producer);
        }
    }
    // This is a plain function that hands on Welcome's task, so it needs a finished one when
    // nobody waits.
    return KoTask<>::CompletedTask();
}

void ShowNewProducerUnlock(Producer& producer) { Windows().ShowWindow<UINewProducerUnlock>(&producer).Coroutine(); }

}  // namespace game

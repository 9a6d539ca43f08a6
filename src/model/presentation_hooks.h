// The few things that the model asks of views and windows directly. app/ wires them; without it they are skipped.
#pragma once

#include "core/events/entity_event_system.h"

namespace game {

struct Producer;

struct PresentationHooks {
    void (*showNewProducerUnlock)(Producer&) = nullptr;
    void (*playUpgradeStarParticle)(Producer&) = nullptr;
    void (*restartProduction)(Producer&) = nullptr;
    void (*multiplyProductionDeltaTime)(Producer&, int factor) = nullptr;
    void (*resetProductionDeltaTime)(Producer&) = nullptr;
    void (*showAdNotReady)() = nullptr;
    void (*getRestReward)() = nullptr;  // the rest window's get action, if that window is loaded
    void (*onSaleMoney)() = nullptr;    // the main screen's sale action
};

// `Present(&PresentationHooks::restartProduction, producer)`. A failure is logged, so the rule that asked still ends.
template <class Hook, class... Args>
void Present(Hook PresentationHooks::* hook, Args&&... args) {
    const auto* hooks = EntityEventSystem::Find<PresentationHooks>();
    if (hooks && hooks->*hook) LogPrinter::Guard([&] { (hooks->*hook)(std::forward<Args>(args)...); });
}

}  // namespace game

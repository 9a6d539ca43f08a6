// Leads each truck that has been bought and built to its card choice or its popup, one truck at a time.
#pragma once

#include "core/tasks/ko_task.h"

namespace game {

class EntityScene;
struct HideWindowEvent;
struct Producer;
struct ProducerAvailableEvent;
struct ProducerUnlockEvent;

KoTask<> ProducerUnlockEventUIShow(EntityScene& scene, ProducerUnlockEvent event);
// The end of a build wait. A truck that was confirmed during the wait starts now.
KoTask<> ProducerAvailableEventUIShow(EntityScene& scene, ProducerAvailableEvent event);
// When the popup has gone, the next truck that waits gets its turn.
KoTask<> HideWindowEventNewProducerShow(EntityScene& scene, HideWindowEvent event);

// For the first truck of the current world that is paid for and still unconfirmed, as one is when the game was quit
// with its cards face down.
KoTask<> WelcomeWaitingProducer(EntityScene& scene);

void ShowNewProducerUnlock(Producer& producer);

}  // namespace game

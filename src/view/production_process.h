// A truck's cooking: an item takes several actions, then flies onto the pile while the next one starts.
//
// The actions run on the frame's time, so cooking goes on while the game's timers are paused. A full pile does not
// stop it either.
#pragma once

#include <cstdint>

#include "view/producer_view.h"

namespace game {

struct Item;
struct PresentationHooks;

namespace ProducerViewProductionProcessSystem {

// Binds the workbench and creates the cook.
KoTask<> LoadProductionProcess(ProducerView& self);

// Does nothing for a producer that is busy or not confirmed.
KoTask<> StartProduction(ProducerView& self);
// Only when the pile has room.
void CheckStartProduction(ProducerView& self);
// Discards the item in the making. The pile stays.
void StopProduction(ProducerView& self);
void Restart(ProducerView& self);

// Starts one action.
void ProcessOnce(ProducerView& self);
// At the end of an action: the next one, or the next item.
void CheckProcess(ProducerView& self);
KoVoid Finish(ProducerView& self);
// What an action shows, late in it: the dish's progress, a puff and a word.
KoVoid PlayVFX(ProducerView& self, Ref<Item> item);

[[nodiscard]] float CurrentItemProgress(const ProducerView& self);
[[nodiscard]] inline bool IsProductionFinish(const ProducerView& self) {
    return self.productionActionCount >= self.productionActionMaxCount;
}

inline void SetDeltaTime(ProducerView& self, std::int64_t milliseconds) { self.dt = milliseconds; }
inline void ResetDeltaTime(ProducerView& self) { self.dt = self.defaultDeltaTime; }

void PlayProductionAnim(const ProducerView& self);
void PlayUpgradeStarParticle(const ProducerView& self);
// Shows the item half made.
void PlayItemVFX(const Item& item);

// For a truck whose work station has a skeleton of its own. The cook calls out for customers while waiting.
KoTask<> LoadWorkStation(ProducerView& self);
void WaitForProduction(const ProducerView& self);
void PlayWaitForProduction(const ProducerView& self);

}  // namespace ProducerViewProductionProcessSystem

// Counts the action down. Its end is not decided by this.
void ProductionOnceTimer(ProducerView& view);

// Fills in what the model asks of a truck's cooking. A producer without a view is skipped.
void WireProductionHooks(PresentationHooks& hooks);

}  // namespace game

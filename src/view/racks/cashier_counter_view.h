// The counter at which the racks' customers pay. Its heap of notes grows with the items paid for.
#pragma once

#include <array>

#include "core/entity/entity.h"
#include "core/tasks/ko_cancellation_token.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace game {

// A component of a WorldView.
struct CashierCounterView final : Entity {
    Handle<SceneObject> templateObjTransform;
    Handle<SceneObject> cashierTransform;         // where coins land; a canvas, for the effect
    std::array<Handle<SceneObject>, 4> progress;  // the heaps, smallest first
    int moneyCount = 0;                           // items paid for since the last clear
    KoCancellationToken cancellationToken1;       // the latest payment's effect
};

namespace CashierCounterViewSystem {

KoTask<> Load(CashierCounterView& self, Handle<SceneObject> parent);

void AddCount(CashierCounterView& self, int count);
// The heap flies to the currency bar. No money changes hands.
void ClearCount(CashierCounterView& self);

KoVoid PlayVFX(CashierCounterView& self);
void Refresh(const CashierCounterView& self);

}  // namespace CashierCounterViewSystem
}  // namespace game

/*
 * Counts down the store's profit boost with two timers. The widget's own timer, made in
 * RegisterUIEvent, gives the beat and decides whether the plate shows. The boost's timer supplies
 * the time left and the end. Start must therefore follow RegisterUIEvent.
 */
#include "ui/kit/widgets/time_img.h"

#include "core/time/timer_invoke_type.h"
#include "features/store/in_game_store.h"
#include "features/store/profit_boost.h"

namespace game {
namespace {

const WrapRepeatedRestTimer& BoostCountdown(const ESTimeImg& self) {
    return *self.DomainScene().Require<InGameStoreComponent>().Require<ProfitBoostComponent>().actionTimer;
}

}  // namespace

void ESTimeImgSystem::RegisterUIEvent(ESTimeImg& self) { self.timer = WrapRepeatedRestTimerFactory::NewChild(self); }

void ESTimeImgSystem::ShowWindow(ESTimeImg& self, Entity*) { RefreshTime(self); }

void ESTimeImgSystem::SetActive(ESTimeImg& self, bool active) { self.SetRootActive(active); }

void ESTimeImgSystem::SetText(ESTimeImg& self, ETimeFormatType type, double seconds) {
    // Kept for RefreshTime, so a format given here is also used for the countdown from then on.
    self.timeFormatType = type;
    ESTimeTextSystem::SetText(*self.View().ESTimeText, type, seconds);
}

void ESTimeImgSystem::Start(ESTimeImg& self, std::int64_t milliseconds) {
    WrapRepeatedRestTimerSystem::Start(*self.timer, TimerInvokeType::ESTimeImg, milliseconds, self);
}

void ESTimeImgSystem::RefreshTime(ESTimeImg& self) {
    SetActive(self, self.timer->hasTimer);
    // The time left is in milliseconds: 90500 becomes 90.5 seconds, where dividing by a whole 1000
    // would lose the half.
    if (self.timer->hasTimer) SetText(self, self.timeFormatType, BoostCountdown(self).restTime / 1000.0);
}

// The boost's own countdown says when to stop, because a further purchase lengthens it.
void ESTimeImgTimer(ESTimeImg& self) {
    // Stopping precedes the refresh because RefreshTime looks at this timer to decide whether to
    // hide the plate.
    if (!BoostCountdown(self).hasTimer) WrapRepeatedRestTimerSystem::Stop(*self.timer);
    ESTimeImgSystem::RefreshTime(self);
}

}  // namespace game

/*
 * Shows how much has been sold at the counter as a heap of notes that grows in steps. Load looks
 * up the scene objects once, and the other methods rely on it having run. AddCount and ClearCount
 * change moneyCount and then call Refresh, which works out from that number alone which heaps are
 * visible, so a new path that changes the count must call it too.
 */
#include "view/racks/cashier_counter_view.h"

#include <limits>

#include "core/assets/game_object_pool_container.h"
#include "core/time/time_scale_component.h"
#include "engine/animation/tween_animation.h"
#include "ui/kit/currency_bar.h"
#include "ui/kit/ui_util.h"
#include "view/view_parts.h"

namespace game {
namespace {

constexpr const char* kCounter = "环境/世界1场景/收银台";
constexpr const char* kHeaps = "收银台钞票状态";
constexpr std::int64_t kEffectMilliseconds = 2000;
constexpr int kFlyingCoins = 10;

// The counts at which each heap shows. The last one adds to the one before it.
struct CountRange {
    int first = 0;
    // Left out in {11} and {31}, so those heaps stay once reached: a count of 8 shows only the
    // second heap, 35 the third and the fourth.
    int last = std::numeric_limits<int>::max();
};
constexpr std::array<CountRange, 4> kHeapCounts{{{1, 5}, {6, 10}, {11}, {31}}};

}  // namespace

namespace CashierCounterViewSystem {

KoTask<> Load(CashierCounterView& self, Handle<SceneObject> parent) {
    self.templateObjTransform = RequireChild(*parent, kCounter);
    self.cashierTransform = RequireChild(*self.templateObjTransform, kHeaps);
    // Taken by child order, which must match kHeapCounts; the heaps object needs at least four
    // children.
    for (int i = 0; i < std::ssize(self.progress); ++i) self.progress[i] = self.cashierTransform->Child(i);
    self.moneyCount = 0;
    self.templateObjTransform->SetActive(true);
    Refresh(self);
    co_return;
}

void AddCount(CashierCounterView& self, int count) {
    self.moneyCount += count;
    PlayVFX(self);
    Refresh(self);
}

void ClearCount(CashierCounterView& self) {
    self.moneyCount = 0;
    const Vec3 start = UIUtil::ObjectPositionMapToUICoordsFromEntity(self, UICurrencyBarSystem::LandingPoint(true),
                                                                     self.cashierTransform->Position());
    UIUtil::FlyCurrency(self.DomainScene(), start, kFlyingCoins, true);
    Refresh(self);
}

KoVoid PlayVFX(CashierCounterView& self) {
    const auto effect = co_await GameObjectPoolContainerSystem::FetchAsync(
        ScenePool(), GameObjectPoolPath::MoneyParticle4, self.cashierTransform);
    self.cancellationToken1 = KoCancellationToken::Create();
    co_await WaitScaled(kEffectMilliseconds, self.cancellationToken1);
    GameObjectPoolContainerSystem::Recycle(ScenePool(), effect);
}

void Refresh(const CashierCounterView& self) {
    for (std::size_t i = 0; i < self.progress.size(); ++i) {
        const bool shown = self.moneyCount >= kHeapCounts[i].first && self.moneyCount <= kHeapCounts[i].last;
        self.progress[i]->SetActive(shown);
        // Restarted on every refresh, so a heap that was already visible plays its tween again
        // with each payment.
        if (shown) self.progress[i]->Get<engine::TweenAnimation>()->Restart();
    }
}

}  // namespace CashierCounterViewSystem
}  // namespace game

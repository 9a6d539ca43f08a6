/*
 * Turns a payment into flying icons and a sound. Coins and gems share one flight call and differ
 * in their icon count and in the flag, true for coins. No amount is passed in, so callers credit
 * the player themselves.
 */
#include "ui/windows/payout.h"

#include "model/world/world_component.h"
#include "ui/kit/panels/world_sounds.h"
#include "ui/kit/ui_util.h"

namespace game {
namespace {

// Icons per flight, however large the payment is.
constexpr int kCoinsAPayout = 10;
constexpr int kGemsAPayout = 5;

}  // namespace

void FlyCoins(EntityScene& scene, const SceneObject& from) {
    UIUtil::FlyCurrency(scene, from.Position(), kCoinsAPayout, true);
}

void FlyGems(EntityScene& scene, const SceneObject& from) {
    UIUtil::FlyCurrency(scene, from.Position(), kGemsAPayout, false);
}

void ShowMoneyPaid(EntityScene& scene, const SceneObject& from) {
    FlyCoins(scene, from);
    PlayMoneySoundIn(*CurrentWorldOf(scene));
}

void ShowGemsPaid(EntityScene& scene, const SceneObject& from) {
    FlyGems(scene, from);
    PlayMoneySoundIn(*CurrentWorldOf(scene));
}

}  // namespace game

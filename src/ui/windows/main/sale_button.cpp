/*
 * Shows the current world's uncollected money and collects it on a tap. Refresh redraws everything
 * from the world and the game stats, and OnSale changes both and then calls Refresh, so the
 * fingers and the coin heap follow from the stored values.
 */
#include "ui/windows/main/sale_button.h"

#include "client/particle_util.h"
#include "config/config.h"
#include "core/events/entity_event_system.h"
#include "features/achievements/achievement.h"
#include "model/player/game_stats.h"
#include "model/world/world_component.h"
#include "ui/windows/payout.h"

namespace game::ESSaleBtnSystem {
namespace {

// Even a finger that is due stays hidden until there is money to collect.
void PointAtMoney(ESSaleBtn& self, GuideFinger& finger, bool isDue) {
    const bool hasMoney = CurrentWorldOf(self)->saleMoney > 0 && GameStatsOf(self).hasGotSaleMoney;
    finger.ShowIf(isDue && hasMoney, self, EBeginnerGuideFingerType::UI, self.View().E_GuideImage->Object());
}

}  // namespace

void RegisterUIEvent(ESSaleBtn& self) { self.View().E_SaleButtonButton->onClick.Add(Calling(OnSale, self)); }

void ShowWindow(ESSaleBtn& self, Entity*) { Refresh(self); }

void Refresh(ESSaleBtn& self) {
    self.View().E_SaleButtonButton.SetActive(GameStatsOf(self).hasGotSaleMoney);
    ESMoneyTextSystem::SetText(*self.View().ESMoneyText, CurrentWorldOf(self)->saleMoney);
    RefreshGuide(self);
    RefreshGuide1(self);
    RefreshState(self);
}

void RefreshGuide(ESSaleBtn& self) {
    PointAtMoney(self, self.beginnerGuideFingerView, !GameStatsOf(self).hasClickSaleBtn);
}

// Needs the first click done, which RefreshGuide needs undone, so the two fingers are never due
// together.
void RefreshGuide1(ESSaleBtn& self) {
    const GameStatsComponent& stats = GameStatsOf(self);
    PointAtMoney(self, self.beginnerGuideFingerView1, stats.hasClickSaleBtn && !stats.hasSecondClickSaleBtn);
}

// With thresholds of 5, 10 and 20, 4 sales show no heap, 12 show the second and 20 the third.
void RefreshState(ESSaleBtn& self) {
    const auto& common = Config().TbCommonConfig;
    const int sales = CurrentWorldOf(self)->saleTimes;
    const bool isOne = sales >= common.SaleBtnStateOne && sales < common.SaleBtnStateTwo;
    const bool isTwo = sales >= common.SaleBtnStateTwo && sales < common.SaleBtnStateThree;
    const auto& view = self.View();
    view.E_StateOneImage.SetActive(isOne);
    view.E_StateTwoImage.SetActive(isTwo);
    view.E_StateThreeImage.SetActive(!isOne && sales >= common.SaleBtnStateThree);
}

void OnSale(ESSaleBtn& self) {
    const double amount = WorldSystem::ClearMoney(*CurrentWorldOf(self));
    // Written as a negation so that NaN returns here too.
    if (!(amount > 0)) return;

    // Recorded before the refresh, which reads these stats to choose the finger.
    GameStatsComponentSystem::RecordSaleCollection(GameStatsOf(self));
    Refresh(self);

    EntityScene& scene = self.DomainScene();
    SceneObject& button = self.View().E_SaleButtonButton->Object();
    ParticleUtil::PlayMoneyParticle1(scene, button);
    ShowMoneyPaid(scene, button);
    EntityEventSystem::Publish(scene, AddMoneyCheckAchievementEvent{amount});
}

}  // namespace game::ESSaleBtnSystem

/*
 * Drives the upgrade panel of the producer held in data: its texts, its buttons, and the
 * level-ups, resets and ad rewards they start. ShowWindow stores the producer and marks the panel
 * as shown, and only then does Refresh run its parts, each of which reads the model anew. Button
 * handlers change the model first and refresh afterwards. Hiding is a coroutine, and the panel
 * counts as shown until its shrinking is over.
 */
#include "ui/kit/panels/producer_upgrade_info.h"

#include <algorithm>

#include "client/particle_util.h"
#include "client/rich_text_helper.h"
#include "config/config.h"
#include "config/number_text.h"
#include "config/text_keys.h"
#include "core/time/time_scale_component.h"
#include "engine/animation/tween.h"
#include "features/ads/ad_view.h"
#include "model/economy/numerical_calculation.h"
#include "model/player/player_info.h"
#include "model/rules/level.h"
#include "model/world/producer.h"
#include "ui/kit/currency_bar.h"
#include "ui/kit/panels/world_sounds.h"
#include "ui/kit/ui_button_group_helper.h"
#include "ui/kit/ui_component.h"
#include "ui/kit/ui_util.h"

namespace game {

struct UIProducerReset;

namespace ESProducerUpgradeInfoSystem {
namespace {

constexpr float kOpenSeconds = 0.18f;
constexpr float kCloseSeconds = 0.1f;
// The least money at which the guide finger appears.
constexpr double kGuideMoney = 60;
// Serves both the text of the offer and the number of grants, so the two can't drift apart.
constexpr int kLevelsPerAd = 2;
constexpr int kFlyingGems = 5;

void RefreshLevelUp(ESProducerUpgradeInfo& self) {
    const auto& view = self.View();
    const Producer& producer = *self.data;
    RichTextHelper::SetTextL10N(view.ESLevelText->View().E_LevelTextText, TextKey::kProducerLevel, {LevelOf(producer)});
    RichTextHelper::SetTextL10N(view.E_TitleTextText, producer.DocData().Title);

    // At a due reset or the maximum there is no next level to buy: the bar is shown full, and both
    // price buttons go, leaving room for the reset or max button that RefreshReset and RefreshMax
    // switch on.
    const bool isAtTopLevel = ProducerSystem::IsRequiredReset(producer) || ProducerSystem::IsMax(producer);
    view.E_GemImage.SetActive(!isAtTopLevel);
    if (isAtTopLevel) {
        ESProgressBarSystem::SetFillAmount(*view.ESProgressBarUpGrade, 1);
        ESMoneyBtnSystem::SetActive(*view.ESMoneyBtn, false);
        ESMoneyGrayBtnSystem::SetActive(*view.ESMoneyGrayBtn, false);
        return;
    }
    ESProgressBarSystem::SetFillAmount(*view.ESProgressBarUpGrade, WrapStarComponentSystem::GetProgressInInterval(
                                                                       producer.Require<WrapStarComponent>()));
    UIButtonGroupHelper::SetMoneyBtnActive(*view.ESMoneyBtn, *view.ESMoneyGrayBtn, ProducerSystem::CanLevelUp(producer),
                                           ProducerSystem::GetLevelUpCost(producer).moneyValue);
}

void RefreshStar(ESProducerUpgradeInfo& self) {
    ESStarBarSystem::Refresh(*self.View().ESStarBar, ProducerSystem::GetStar(*self.data));
}

void RefreshIncome(ESProducerUpgradeInfo& self) {
    const auto& view = self.View();
    const float seconds = NumericalCalculationComponentProducerOperatorSystem::GetAProductFinishTime(*self.data);
    // The time is shown with one decimal place.
    RichTextHelper::SetTextL10N(view.ESTimeText->View().E_TimeTextText, TextKey::kProductionTime,
                                {NumberUnitConversion::KeepDecimalPlace(seconds, 1)});
    ESMoneyTextSystem::SetText(*view.ESMoneyText,
                               NumericalCalculationComponentProducerSystem::GetProducerIncome(*self.data));
}

void RefreshReset(ESProducerUpgradeInfo& self) {
    // The maximum wins over a due reset, so the reset and max buttons are never asked for
    // together.
    const bool isDue = !ProducerSystem::IsMax(*self.data) && ProducerSystem::IsRequiredReset(*self.data);
    ESResetBtnSystem::SetActive(*self.View().ESResetBtn, isDue);
}

void RefreshMax(ESProducerUpgradeInfo& self) {
    ESMaxBtnSystem::SetActive(*self.View().ESMaxBtn, ProducerSystem::IsMax(*self.data));
}

// The offer stands at each listed level and at the one after it.
void RefreshAdLevelUp(ESProducerUpgradeInfo& self) {
    const DocProducer& row = self.data->DocData();
    const int level = LevelOf(*self.data);
    // With 10 in the list, the offer stands at levels 10 and 11 and is gone at 12, unless 11 or 12
    // is listed too.
    const bool isListed =
        std::ranges::any_of(row.LevelList, [&](int listed) { return listed == level || listed == level - 1; });
    RichTextHelper::SetTextL10N(self.View().E_ADUpgradeTextText, TextKey::kAdLevelUp, {kLevelsPerAd});
    // The first producer never gets the offer, whatever its list holds.
    self.View().E_AdUpgradeTwoLevelButton.SetActive(row.Id != kFirstProducerId && isListed);
}

void RefreshGuide(ESProducerUpgradeInfo& self) {
    // Points at the upgrade only for the first producer, at level 1, with at least 60 money.
    // ShowIf is called with false as well, so a finger that is no longer wanted gets word of it.
    const bool isWanted = self.data->DocData().Id == kFirstProducerId && LevelOf(*self.data) == 1 &&
                          PlayerOf(self).Money() >= kGuideMoney;
    self.beginnerGuideFingerView.ShowIf(isWanted, self, EBeginnerGuideFingerType::UI,
                                        self.View().E_GuideImage->Object());
}

void GrantAdLevels(ESProducerUpgradeInfo& self) {
    Producer& producer = *self.data;
    // Tracked before the loop, so that the event carries the level at which the ad was taken.
    ADSdkWrapper::TrackCustomEvent(Config().TbDesignEventConfig.TwoLevelUpgradeAd,
                                   {producer.DocData().Id, LevelOf(producer)});
    for (int granted = 0; granted < kLevelsPerAd; ++granted) ProducerSystem::AdUpgradeLevel(producer);
    // Only the offer is brought up to date here, as the new level may have left the listed range.
    RefreshAdLevelUp(self);
}

}  // namespace

void RegisterUIEvent(ESProducerUpgradeInfo& self) {
    const auto& view = self.View();
    ESMoneyBtnSystem::AddListener(*view.ESMoneyBtn, Calling(OnUpgrade, self));
    ESResetBtnSystem::AddListener(*view.ESResetBtn, Calling(OnOpenResetUI, self));
    view.E_AdUpgradeTwoLevelButton->onClick.Add(Calling(OnAdUpgrade, self));
}

void ShowWindow(ESProducerUpgradeInfo& self, Entity* context) {
    if (!TakeContext(self.data, context)) return;
    self.SetRootActive(true);
    // Has to be set before the Refresh below, which returns at once while this is false.
    self.isShow = true;
    // Grows from the current scale, which a finished hide leaves at 0. OutBack overshoots the full
    // size a little before settling.
    engine::tween::Scale(*self.View().uiTransform, engine::kUnitScale, kOpenSeconds).SetEase(engine::Ease::OutBack);
    Refresh(self);
}

KoTask<> HideWindow(ESProducerUpgradeInfo& self) {
    // Guards against a second shrink and wait while one is running; the flag is cleared only at
    // the end.
    if (self.isClosing) co_return;
    self.isClosing = true;
    engine::tween::Scale(*self.View().uiTransform, {}, kCloseSeconds);
    co_await WaitScaled(ToMilliseconds(kCloseSeconds));
    // The panel may have been disposed of during the wait, and then its view must not be touched.
    if (self.IsDisposed()) co_return;
    self.SetRootActive(false);
    self.isShow = false;
    self.isClosing = false;
}

void Refresh(ESProducerUpgradeInfo& self) {
    // Also covers a producer that is unset or gone, so the parts below can use data without
    // testing it.
    if (!self.isShow || !self.data) return;
    RefreshLevelUp(self);
    RefreshStar(self);
    RefreshIncome(self);
    RefreshReset(self);
    RefreshMax(self);
    RefreshAdLevelUp(self);
    RefreshGuide(self);
}

void OnUpgrade(ESProducerUpgradeInfo& self) {
    // A refused level-up changes nothing, so there is no refresh, particle or sound.
    if (!ProducerSystem::LevelUp(*self.data)) return;
    Refresh(self);
    ParticleUtil::PlayMoneyParticle3(self.DomainScene(), self.View().ESMoneyBtn->View().uiTransform);
    PlayUpgradeSoundIn(ProducerSystem::GetWorld(*self.data));
}

void OnOpenResetUI(ESProducerUpgradeInfo& self) {
    Producer& producer = *self.data;
    PlayUpgradeSoundIn(ProducerSystem::GetWorld(producer));
    // The sound above plays at each press, but the window opens only if a reset is due at that
    // moment. The producer goes along as the window's context.
    if (ProducerSystem::IsRequiredReset(producer)) Windows().ShowWindow<UIProducerReset>(&producer).Coroutine();
}

void OnAdUpgrade(ESProducerUpgradeInfo& self) {
    // No level is given here: GrantAdLevels is handed over as the reward callback.
    ShowRewardedAd(self, Config().TbAdEventConfig.ProducerUpgradeTwoLevelAdReward, Calling(GrantAdLevels, self));
}

void FlyGem(ESProducerUpgradeInfo& self) {
    // The coin serves only as the reference for mapping the position into interface coordinates;
    // what flies are gems, as the last call says. The bar window must have been shown by now, or
    // LandingPoint throws.
    const SceneObject& plane = UICurrencyBarSystem::LandingPoint(/*isMoney=*/true);
    const Vec3 gem = self.View().E_GemImage->Object().Position();
    const Vec3 start = UIUtil::ObjectPositionMapToUICoordsFromEntity(self, plane, gem);
    UIUtil::FlyCurrency(self.DomainScene(), start, kFlyingGems, /*isMoney=*/false);
}

}  // namespace ESProducerUpgradeInfoSystem
}  // namespace game

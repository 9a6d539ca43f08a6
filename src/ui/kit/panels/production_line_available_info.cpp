/*
 * Drives the panel over a production line that is unlocked but not yet opened. Refresh picks
 * between two states, the running build with its countdown and paid shortcuts, or the button that
 * opens the line. Update redraws the time every frame and leaves that choice alone. The handlers
 * pass the player's choice on to ProductionLineSystem and need a line in data, which ShowWindow
 * puts there.
 */
#include "ui/kit/panels/production_line_available_info.h"

#include "config/config.h"
#include "core/time/time_scale_component.h"
#include "engine/animation/tween.h"
#include "features/ads/ad_component.h"
#include "features/ads/ad_view.h"
#include "model/world/production_line.h"

namespace game {

void ESProductionLineAvailableInfo::Update() { ESProductionLineAvailableInfoSystem::RefreshTimeText(*this); }

namespace ESProductionLineAvailableInfoSystem {
namespace {

constexpr float kShrinkSeconds = 0.3f;
constexpr int kGuidedLineId = 2;

void SkipBuild(ESProductionLineAvailableInfo& self) { ProductionLineSystem::OnAdAvailable(*self.data); }

}  // namespace

void RegisterUIEvent(ESProductionLineAvailableInfo& self) {
    const auto& view = self.View();
    ESAdSkipBtnSystem::AddListener(*view.ESAdSkipBtn, Calling(OnAd, self));
    ESGemBtnSystem::AddListener(*view.ESGemBtn, Calling(OnGem, self));
    ESGetBtnSystem::AddListener(*view.ESGetBtn, Calling(OnGet, self));
}

void ShowWindow(ESProductionLineAvailableInfo& self, Entity* context) {
    if (TakeContext(self.data, context)) Refresh(self);
}

void Refresh(ESProductionLineAvailableInfo& self) {
    if (!self.IsBound()) return;
    // The null test has to come first, since both queries dereference data. A line that is still
    // locked, or that has been opened, hides the whole panel.
    const bool isShown =
        self.data && ProductionLineSystem::IsUnlock(*self.data) && !ProductionLineSystem::IsManualAvailable(*self.data);
    self.SetRootActive(isShown);
    if (!isShown) return;

    const auto& view = self.View();
    const auto& build = self.data->Require<AvailableComponent>();
    const bool isBuilding = AvailableComponentSystem::HasTimer(build);
    // The time text, the bar and the gem and ad buttons are children of this layout, so one switch
    // shows or hides them together.
    view.E_AvailableLayoutImage.SetActive(isBuilding);
    ESGetBtnSystem::SetActive(*view.ESGetBtn, !isBuilding);
    if (!isBuilding) return;

    ESGemBtnSystem::SetText(*view.ESGemBtn, build.currencyInfo.gemValue);
    // With ads enabled, the ad button stands in for both gem buttons.
    if (!AdComponentSystem::IsAdEnable(AdsOf(self))) return;
    ESAdSkipBtnSystem::SetActive(*view.ESAdSkipBtn, true);
    ESGemBtnSystem::SetActive(*view.ESGemBtn, false);
    ESGemGrayBtnSystem::SetActive(*view.ESGemGrayBtn, false);
}

// Without a countdown there is no fraction to show, and the bar is hidden.
void RefreshTimeText(ESProductionLineAvailableInfo& self) {
    // Update calls this on every frame, so it has to put up with a panel that is not bound or has
    // no line yet.
    if (!self.IsBound() || !self.data) return;
    const WrapRepeatedRestTimer& countdown = *self.data->Require<AvailableComponent>().actionTimer;
    if (!countdown.hasTimer) return;
    const auto& view = self.View();
    // The rest time is in milliseconds. Dividing by 1000.0 keeps the fraction, so 1500 gives 1.5
    // seconds.
    ESTimeTextSystem::SetText(*view.ESTimeText, ETimeFormatType::Five, countdown.restTime / 1000.0);
    // The bar shows the complement of the timer's progress: a progress of 0.25 fills it to 0.75.
    ESProgressBarSystem::SetFillAmount(*view.ESProgressBarBuilding,
                                       1 - WrapRepeatedRestTimerSystem::GetProgress(countdown));
}

void RefreshGuide(ESProductionLineAvailableInfo& self) {
    self.beginnerGuideFingerView.ShowIf(ConfigIdOf(*self.data) == kGuidedLineId, self, EBeginnerGuideFingerType::UI,
                                        self.View().E_GuideImage->Object());
}

void OnAd(ESProductionLineAvailableInfo& self) {
    ShowRewardedAd(self, Config().TbAdEventConfig.ProductionLineAvailableAdSkipReward, Calling(SkipBuild, self));
}

void OnGem(ESProductionLineAvailableInfo& self) { ProductionLineSystem::OnGemAvailable(*self.data); }

KoVoid OnGet(ESProductionLineAvailableInfo& self) {
    engine::tween::Scale(*self.View().uiTransform, {}, kShrinkSeconds);
    // The wait uses the same constant as the tween, 0.3 s or 300 ms, so the line opens as the
    // shrink ends.
    co_await WaitScaled(ToMilliseconds(kShrinkSeconds));
    // The line may have gone during the wait, so the reference is tested again.
    if (self.data) ProductionLineSystem::ManualAvailable(*self.data);
}

}  // namespace ESProductionLineAvailableInfoSystem
}  // namespace game

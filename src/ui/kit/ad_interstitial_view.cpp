/*
 * Decides when a due interstitial may appear, from two kinds of events: one that says it is due,
 * and those of windows opening and closing. prepareToShow remembers that one is due, and
 * openedOtherUIList holds the windows that block it. Show puts up the notice and waits; an opening
 * window cancels the wait, and RemoveOpenedUI later takes over. Both paths end in RealShow, which
 * tests the conditions again. The window events also switch camera panning, and touches go to the
 * interstitial loop.
 */
#include "ui/kit/ad_interstitial_view.h"

#include <algorithm>

#include "client/camera_view.h"
#include "config/config.h"
#include "core/tasks/ko_task_helper.h"
#include "features/ads/ad_component.h"
#include "features/ads/ad_interstitial_loop.h"
#include "features/ads/ad_view.h"
#include "ui/kit/ui_component.h"

namespace game {

struct UIAdInterstitialTip;
struct UICurrencyBar;
struct UIMain;
struct UIRest;

namespace {

// The notice has to be in this list: it is a window itself, and would otherwise cancel its own
// countdown through AddOpenedUI.
bool LeavesPanningOn(TypeId windowId) {
    return windowId == TypeIdOf<UIMain>() || windowId == TypeIdOf<UIAdInterstitialTip>() ||
           windowId == TypeIdOf<UICurrencyBar>();
}

// UIRest stands between the two groups: it stops panning but does not hold an interstitial back.
bool HoldsInterstitialBack(TypeId windowId) { return !LeavesPanningOn(windowId) && windowId != TypeIdOf<UIRest>(); }

// Null for the loading window, which comes before it.
AdInterstitialViewComponent* FindView(const EntityScene& scene) {
    const auto* ads = scene.GetComponent<AdComponent>();
    return ads ? ads->GetComponent<AdInterstitialViewComponent>() : nullptr;
}

void AllowPanning(const EntityScene& scene, bool isAllowed) {
    // A scene without a camera view has nothing to pan, and is left alone.
    if (scene.GetComponent<CameraViewComponent>()) CameraPan(scene).CanMove = isAllowed;
}

}  // namespace

void AdInterstitialViewComponent::Awake() { uiTipDuration = Config().TbAdConfig.AdInterstitialUITipDuration; }

namespace AdInterstitialViewComponentSystem {

void AddOpenedUI(AdInterstitialViewComponent& self, TypeId windowId) {
    if (!HoldsInterstitialBack(windowId)) return;
    // Each window type is listed once, however often its show event comes.
    if (std::ranges::count(self.openedOtherUIList, windowId) == 0) self.openedOtherUIList.push_back(windowId);
    self.counteringCancellationToken.Cancel();
}

void RemoveOpenedUI(AdInterstitialViewComponent& self, TypeId windowId) {
    // Closing a window that was not listed, such as the notice, must not bring the interstitial
    // up. RealShow still refuses while other windows are listed or nothing is due.
    if (std::erase(self.openedOtherUIList, windowId) > 0) RealShow(self);
}

bool CheckHasOpenUI(const AdInterstitialViewComponent& self) { return !self.openedOtherUIList.empty(); }

void SetShow(AdInterstitialViewComponent& self) { self.prepareToShow = true; }

KoVoid Show(AdInterstitialViewComponent& self) {
    // isCountering keeps a second call from starting another countdown while the notice is up.
    if (!self.prepareToShow || CheckHasOpenUI(self) || self.isCountering) co_return;
    self.isCountering = true;
    co_await Windows().ShowWindow<UIAdInterstitialTip>();

    // Each notice gets a new token, because a cancelled one would end the next wait. The local
    // copy is the one asked after the wait.
    const auto token = self.counteringCancellationToken = KoCancellationToken::Create();
    co_await WaitUnscaled(self.uiTipDuration, token);
    // The view can be disposed of during the wait, so nothing of it may be touched before this
    // test.
    if (self.IsDisposed()) co_return;

    self.isCountering = false;
    if (KoTaskHelper::IsCancel(token)) {
        // prepareToShow stays set, so the interstitial comes when the last blocking window closes.
        Windows().HideWindow<UIAdInterstitialTip>();
    } else {
        RealShow(self);
    }
}

void RealShow(AdInterstitialViewComponent& self) {
    if (CheckHasOpenUI(self) || !self.prepareToShow) return;
    RealShowInterstitial(self);
    self.prepareToShow = false;
}

void RealShowInterstitial(AdInterstitialViewComponent& self) {
    auto& view = AdsOf(self).Require<AdViewComponent>();
    // When no interstitial could be shown, the game is resumed here. RealShow clears prepareToShow
    // in either case.
    if (!AdViewComponentSystem::ShowInterstitial(view)) AdViewComponentSystem::ResumeGame(view);
}

}  // namespace AdInterstitialViewComponentSystem

void AdInterstitialShowEventRefresh(EntityScene& scene, const AdInterstitialShowEvent& /*event*/) {
    AdInterstitialViewComponent& view = Checked(FindView(scene));
    // The flag must be set first, since Show returns at once without it. If a window blocks Show,
    // the flag stays for RemoveOpenedUI.
    AdInterstitialViewComponentSystem::SetShow(view);
    AdInterstitialViewComponentSystem::Show(view);
}

void ShowWindowEventEventAdInterstitialShow(EntityScene& scene, const ShowWindowEvent& event) {
    const TypeId windowId = event.data->WindowId;
    if (auto* view = FindView(scene)) AdInterstitialViewComponentSystem::AddOpenedUI(*view, windowId);
    if (!LeavesPanningOn(windowId)) AllowPanning(scene, false);
}

void HideWindowEventAdInterstitialShow(EntityScene& scene, const HideWindowEvent& event) {
    if (auto* view = FindView(scene)) AdInterstitialViewComponentSystem::RemoveOpenedUI(*view, event.data->WindowId);
    AllowPanning(scene, true);
}

void TouchFingerDownEventAdInterstitialRefresh(EntityScene& scene, const TouchFingerDownEvent& /*event*/) {
    const auto* ads = scene.GetComponent<AdComponent>();
    if (!ads) return;
    const auto& loop = AdInterstitialComponentSystem::GetAdInterstitialLoop(AdComponentSystem::GetAdInterstitial(*ads));
    AdInterstitialLoopIdleSpeedUpComponentSystem::OnAction(loop.Require<AdInterstitialLoopIdleSpeedUpComponent>());
}

}  // namespace game

// Brings a due interstitial to the screen: after a short notice, and never over an open window. It also keeps the
// camera from panning behind windows.
#pragma once

#include <cstdint>
#include <vector>

#include "core/entity/entity.h"
#include "core/tasks/ko_cancellation_token.h"
#include "core/tasks/ko_task.h"

namespace game {

struct AdInterstitialShowEvent;
struct HideWindowEvent;
struct ShowWindowEvent;
struct TouchFingerDownEvent;

// A component of the AdComponent, added once a run.
struct AdInterstitialViewComponent final : Entity {
    void Awake();

    bool prepareToShow = false;             // an interstitial is due
    std::vector<TypeId> openedOtherUIList;  // the open windows that hold it back
    bool isCountering = false;              // the notice is up
    KoCancellationToken counteringCancellationToken;
    std::int64_t uiTipDuration = 0;  // milliseconds of notice
};

namespace AdInterstitialViewComponentSystem {

void AddOpenedUI(AdInterstitialViewComponent& self, TypeId windowId);
// An interstitial that was held back follows the last window at once, without a notice.
void RemoveOpenedUI(AdInterstitialViewComponent& self, TypeId windowId);
[[nodiscard]] bool CheckHasOpenUI(const AdInterstitialViewComponent& self);

void SetShow(AdInterstitialViewComponent& self);
// The notice, then the interstitial. A window that opens meanwhile ends the notice and leaves the interstitial due.
KoVoid Show(AdInterstitialViewComponent& self);
// Only when one is due and nothing holds it back.
void RealShow(AdInterstitialViewComponent& self);
// With none ready, the game goes on as after one that failed.
void RealShowInterstitial(AdInterstitialViewComponent& self);

}  // namespace AdInterstitialViewComponentSystem

void AdInterstitialShowEventRefresh(EntityScene& scene, const AdInterstitialShowEvent& event);
void ShowWindowEventEventAdInterstitialShow(EntityScene& scene, const ShowWindowEvent& event);
void HideWindowEventAdInterstitialShow(EntityScene& scene, const HideWindowEvent& event);
void TouchFingerDownEventAdInterstitialRefresh(EntityScene& scene, const TouchFingerDownEvent& event);

}  // namespace game

/*
 * Tracks whether the loading window is open and takes its progress: SetProgress fills the bar at
 * once, while SetTargetProgress only stores a number and leaves the bar alone.
 */
#include "ui/windows/loading/loading.h"

namespace game {
namespace UILoadingSystem {

void ShowWindow(UILoading& self, Entity*) { self.isOpen = true; }

void HideWindow(UILoading& self) { self.isOpen = false; }

void SetTargetProgress(UILoading& self, float target) { self.targetProgress = target; }

void SetProgress(UILoading& self, float target) { self.View().E_ProgressImageImage->SetFillAmount(target); }

}  // namespace UILoadingSystem

IAUIEventHandler UILoadingEventHandler() {
    return WindowHandler<UILoading>{.show = UILoadingSystem::ShowWindow, .hide = UILoadingSystem::HideWindow};
}

}  // namespace game

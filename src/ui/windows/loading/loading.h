// The title picture that covers the screen while the town is built.
#pragma once

#include "ui/kit/controls.h"
#include "ui/kit/window.h"

namespace game {

struct UILoadingViewComponent final : WindowView {
    Bound<Image> E_ProgressImageImage{*this, "E_ProgressImage"};
    Bound<Text> E_TextText{*this, "E_Text"};
};

struct UILoading final : Widget<UILoadingViewComponent> {
    bool isOpen = false;
    float currentProgress = 0;
    float targetProgress = 1;
    float speed = 1;
};

namespace UILoadingSystem {

void ShowWindow(UILoading& self, Entity* context);
void HideWindow(UILoading& self);
void SetTargetProgress(UILoading& self, float target);
// Until this is called the bar keeps the fill of its template.
void SetProgress(UILoading& self, float target);

}  // namespace UILoadingSystem

IAUIEventHandler UILoadingEventHandler();

}  // namespace game

// The widgets that show how far something has come.
#pragma once

#include "ui/kit/controls.h"

namespace game {

struct ESProgressBarViewComponent final : BoundView {
    Bound<Image> E_ProgressBgImage{*this, "E_ProgressBg"};
    Bound<Image> E_ProgressImage{*this, "E_Progress"};
};
struct ESProgressBar final : Widget<ESProgressBarViewComponent> {};

namespace ESProgressBarSystem {

void SetActive(ESProgressBar& self, bool active);
// Clamped to between 0 and 1.
void SetFillAmount(ESProgressBar& self, float value);

}  // namespace ESProgressBarSystem

// The group's first five children are the empty stars; the next five are the earned ones, drawn over them.
struct ESStarBarViewComponent final : BoundView {
    Bound<RectTransform> EG_StarGroupRectTransform{*this, "EG_StarGroup"};
};
struct ESStarBar final : Widget<ESStarBarViewComponent> {};

namespace ESStarBarSystem {

void Refresh(ESStarBar& self, int stars);

}  // namespace ESStarBarSystem

}  // namespace game

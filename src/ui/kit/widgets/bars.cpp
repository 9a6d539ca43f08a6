/*
 * Puts a fill amount or a star count into a widget's view, keeping neither.
 */
#include "ui/kit/widgets/bars.h"

namespace game {

void ESProgressBarSystem::SetActive(ESProgressBar& self, bool active) { self.SetRootActive(active); }

void ESProgressBarSystem::SetFillAmount(ESProgressBar& self, float value) {
    self.View().E_ProgressImage->SetFillAmount(value);
}

void ESStarBarSystem::Refresh(ESStarBar& self, int stars) {
    constexpr int kStarCount = 5;
    const SceneObject& group = self.View().EG_StarGroupRectTransform->Object();
    // With 3 stars, children 5, 6 and 7 go on and 8 and 9 off; counts above 5 light all five.
    for (int star = 0; star < kStarCount; ++star) group.Child(kStarCount + star).SetActive(star < stars);
}

}  // namespace game

/*
 * Spreads a marker for each reward of the current world along the track of a progress bar.
 * SetupItems fetches the markers from the pool one after another, lists each with its reward, and
 * places them once all are there. ClearItems gives them back to the pool, and Destroy calls it so
 * that they outlive the bar.
 */
#include "ui/windows/main/world_progress_bar.h"

#include "model/rules/counters.h"
#include "model/world/world_component.h"
#include "model/world/world_progress.h"

namespace game {

void ESWorldProgressBarItemSystem::SetText(ESWorldProgressBarItem& self, int reward) {
    self.View().E_TextText->SetText(std::to_string(reward));
}

void ESWorldProgressBar::Destroy() { ESWorldProgressBarSystem::ClearItems(*this); }

namespace ESWorldProgressBarSystem {

void ShowWindow(ESWorldProgressBar& self, Entity*) {
    self.data = CurrentWorldOf(self)->Require<WrapProgressComponent>();
    Refresh(self);
}

void Refresh(ESWorldProgressBar& self) { self.SetRootActive(false); }

KoTask<> SetupItems(ESWorldProgressBar& self) {
    const auto& progress = CurrentWorldOf(self)->Require<WrapProgressComponent>();
    for (const auto& entry : progress.Require<WorldProgressComponent>().childDict) {
        co_await CreateNewItem(self, *entry.second);
    }
    const SceneObject& track = self.View().ESProgressBar->View().E_ProgressBgImage->Object();
    // The width is read once, after all the loading, and serves every marker.
    const float width = track.Get<RectTransform>()->Size().x;
    for (const auto& [marker, reward] : self.itemInfoList) {
        // The percentage is used as a fraction: 0.25 on a track 400 wide gives x = 100. The height
        // stays as it was.
        const float x = WorldProgressRewardInfoSystem::GetProgressPercentage(*reward) * width;
        marker->SetAnchoredPosition({x, marker->AnchoredPosition().y});
    }
}

KoTask<> CreateNewItem(ESWorldProgressBar& self, WorldProgressRewardInfo& reward) {
    const Handle<SceneObject> object = co_await GameObjectPoolContainerSystem::FetchAsync(
        ScenePool(), self.itemPath, self.View().EG_ItemStartPointRectTransform->Object());
    auto& marker = AddWidget<ESWorldProgressBarItem>(self, object);
    ESWorldProgressBarItemSystem::SetText(marker, WorldProgressRewardInfoSystem::GetRewardValue(reward));
    self.itemInfoList.push_back({object->Get<RectTransform>(), reward});
}

// When the game closes, the pool may have gone first.
void ClearItems(ESWorldProgressBar& self) {
    // The list is emptied before the first marker goes back, so a second call finds nothing to
    // recycle twice.
    for (const ESProgressBarItemInfo& item : std::exchange(self.itemInfoList, {})) {
        auto* pool = self.DomainScene().GetComponent<GameObjectPoolContainer>();
        if (pool && item.rectTrans) GameObjectPoolContainerSystem::Recycle(*pool, item.rectTrans->Object());
    }
}

}  // namespace ESWorldProgressBarSystem
}  // namespace game

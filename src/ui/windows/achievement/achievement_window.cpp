/*
 * Connects the world's achievements to the cells of a scroll view. Showing the window stores the
 * current world, has its component fill the list, and sizes the view by that list. The view's
 * render action then binds a row to a cell and fills it from the same list.
 */
#include "ui/windows/achievement/achievement_window.h"

#include "features/achievements/achievement.h"
#include "model/world/world_component.h"

namespace game {
namespace UIAchievementSystem {

void RegisterUIEvent(UIAchievement& self) {
    ESCloseBtn1System::RegisterUIEvent(*self.View().ESCloseBtn1);
    self.View().E_LoopVerticalScrollView->SetRenderCellAction(
        [window = Ref<UIAchievement>(self)](int index, SceneObject& cell) { RenderCell(*window, index, cell); });
}

void ShowWindow(UIAchievement& self, Entity* /*context*/) {
    // Must come before RefreshItems, since GetCurrentPage reads the component through this
    // reference.
    self.world = CurrentWorldOf(self);
    ESCloseBtn1System::ShowWindow(*self.View().ESCloseBtn1, &WindowOf(self));
    RefreshItems(self);
}

void RefreshItems(UIAchievement& self) {
    AchievementComponent& page = GetCurrentPage(self);
    // Filled before the refill, which takes its count from the list.
    AchievementComponentSystem::PopulateToUnlockList(page);
    ScrollViewHelper::Refill(*self.View().E_LoopVerticalScrollView, self, self.ScrollItemAchievementInfos,
                             static_cast<int>(page.childToUpradeList.size()));
}

void RenderCell(UIAchievement& self, int index, SceneObject& cell) {
    // The row and the achievement share one index, so a change to the list has to be followed by a
    // refill.
    Scroll_ItemAchievementInfo& row = *self.ScrollItemAchievementInfos.value().at(index);
    // Binding comes first: the next two calls reach the texts and buttons through the cell bound
    // here.
    row.BindTrans(cell);
    Scroll_ItemAchievementInfoSystem::RegisterUIEvent(row);
    Scroll_ItemAchievementInfoSystem::RefreshInScrollView(row, index, GetCurrentPage(self).childToUpradeList);
}

AchievementComponent& GetCurrentPage(const UIAchievement& self) { return self.world->Require<AchievementComponent>(); }

}  // namespace UIAchievementSystem

IAUIEventHandler UIAchievementEventHandler() {
    return WindowHandler<UIAchievement>{.registerUIEvent = UIAchievementSystem::RegisterUIEvent,
                                        .show = UIAchievementSystem::ShowWindow};
}

}  // namespace game

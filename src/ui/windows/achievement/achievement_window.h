// The achievement window. It shows the world as it was when opened; only a row that is claimed changes.
#pragma once

#include "ui/kit/loop_vertical_scroll_view.h"
#include "ui/kit/popup.h"
#include "ui/windows/achievement/achievement_row.h"

namespace game {

struct AchievementComponent;
struct World;

struct UIAchievementViewComponent final : NotedPopupView {
    Bound<LoopVerticalScrollView> E_LoopVerticalScrollView{*this, "Panel/E_LoopVerticalScrollView"};
    Bound<Image> E_LoopVerticalScrollViewImage{*this, "Panel/E_LoopVerticalScrollView"};
};

struct UIAchievement final : Widget<UIAchievementViewComponent> {
    ScrollItems<Scroll_ItemAchievementInfo> ScrollItemAchievementInfos;
    Ref<World> world;
};

namespace UIAchievementSystem {

void RegisterUIEvent(UIAchievement& self);
void ShowWindow(UIAchievement& self, Entity* context);
void RefreshItems(UIAchievement& self);
void RenderCell(UIAchievement& self, int index, SceneObject& cell);
[[nodiscard]] AchievementComponent& GetCurrentPage(const UIAchievement& self);

}  // namespace UIAchievementSystem

IAUIEventHandler UIAchievementEventHandler();

}  // namespace game

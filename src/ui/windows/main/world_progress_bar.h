// A world's progress with a marker for each reward. Nothing raises that progress, so the bar is kept hidden.
#pragma once

#include <vector>

#include "core/assets/game_object_pool_container.h"
#include "ui/kit/widgets/bars.h"

namespace game {

struct WorldProgressRewardInfo;
struct WrapProgressComponent;

struct ESWorldProgressBarItemViewComponent final : BoundView {
    Bound<Text> E_TextText{*this, "Image/E_Text"};
};
struct ESWorldProgressBarItem final : Widget<ESWorldProgressBarItemViewComponent> {};

namespace ESWorldProgressBarItemSystem {

void SetText(ESWorldProgressBarItem& self, int reward);

}  // namespace ESWorldProgressBarItemSystem

// A marker and the reward it stands for, kept together so that SetupItems can place the markers
// after the last one has loaded.
struct ESProgressBarItemInfo {
    Handle<RectTransform> rectTrans;
    Ref<WorldProgressRewardInfo> progressRewardInfo;
};

struct ESWorldProgressBarViewComponent final : BoundView {
    Nested<game::ESProgressBar> ESProgressBar{*this, "ES_ProgressBar"};
    Bound<RectTransform> EG_ItemStartPointRectTransform{*this, "EG_ItemStartPoint"};
};

struct ESWorldProgressBar final : Widget<ESWorldProgressBarViewComponent> {
    void Destroy();

    Ref<WrapProgressComponent> data;
    // Filled by CreateNewItem and emptied by ClearItems. Each rectTrans belongs to an object on
    // loan from the pool.
    std::vector<ESProgressBarItemInfo> itemInfoList;
    std::string itemPath = GameObjectPoolPath::ESWorldProgressBarItemPath;
};

namespace ESWorldProgressBarSystem {

void ShowWindow(ESWorldProgressBar& self, Entity* context);
void Refresh(ESWorldProgressBar& self);

// Works from the current world and not from `data`. It adds to itemInfoList, so ClearItems has to
// come before another run, or the markers would double.
KoTask<> SetupItems(ESWorldProgressBar& self);
// Leaves the marker at the start point; SetupItems moves it afterwards.
KoTask<> CreateNewItem(ESWorldProgressBar& self, WorldProgressRewardInfo& reward);
void ClearItems(ESWorldProgressBar& self);

}  // namespace ESWorldProgressBarSystem
}  // namespace game

// One achievement of the list: how far it has come, and its claim button or its medal.
#pragma once

#include <vector>

#include "ui/kit/widgets/action_buttons.h"

namespace game {

struct Achievement;

struct Scroll_ItemAchievementInfo final : BoundView {
    void Destroy();

    Ref<Achievement> achievement;

    Bound<Text> E_RewardNameText{*this, "E_Panel/E_RewardName"};
    Bound<Text> E_AchievementIntroductionText{*this, "E_Panel/E_AchievementIntroduction"};
    Bound<Image> E_ProgressBarImage{*this, "E_Panel/E_Achievement_ProgressBar/E_ProgressBar"};
    Bound<Image> E_ProgressBarFullImage{*this, "E_Panel/E_Achievement_ProgressBar/E_ProgressBarFull"};
    Bound<Image> E_ProgressBarBgImage{*this, "E_Panel/E_Achievement_ProgressBar/E_ProgressBarBg"};
    Bound<Image> E_MedalImage{*this, "E_Panel/E_Medal"};
    Nested<game::ESGetBtn> ESGetBtn{*this, "E_Panel/ES_GetBtn_Achievement"};
    Nested<game::ESGetBtn> ESGrayGetBtn{*this, "E_Panel/ES_GrayGetBtn_Achievement"};
};

namespace Scroll_ItemAchievementInfoSystem {

// Replaces the listener that an earlier row left on the cell.
void RegisterUIEvent(Scroll_ItemAchievementInfo& self);
void RefreshInScrollView(Scroll_ItemAchievementInfo& self, int index, const std::vector<Ref<Achievement>>& offered);
void RefreshBtn(Scroll_ItemAchievementInfo& self);
void OnGet(Scroll_ItemAchievementInfo& self);

}  // namespace Scroll_ItemAchievementInfoSystem
}  // namespace game

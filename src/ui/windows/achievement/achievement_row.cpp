/*
 * Fills one cell of the achievement list and handles a claim made on it. RefreshInScrollView
 * stores the achievement that the index picks, and RefreshBtn and OnGet then work from that stored
 * reference, so a fill has to come before either. After a claim only the buttons and the medal are
 * redrawn.
 */
#include "ui/windows/achievement/achievement_row.h"

#include <algorithm>

#include "client/rich_text_helper.h"
#include "features/achievements/achievement.h"
#include "ui/kit/panels/world_sounds.h"

namespace game {

void Scroll_ItemAchievementInfo::Destroy() {
    DestroyWidget();
    achievement = nullptr;
}

namespace Scroll_ItemAchievementInfoSystem {

void RegisterUIEvent(Scroll_ItemAchievementInfo& self) {
    ESGetBtnSystem::SetListener(*self.ESGetBtn, Calling(OnGet, self));
}

void RefreshInScrollView(Scroll_ItemAchievementInfo& self, int index, const std::vector<Ref<Achievement>>& offered) {
    // The index must lie inside the list: at() throws otherwise, and a negative index turns into a
    // huge one and throws too.
    self.achievement = offered.at(static_cast<std::size_t>(index));
    const DocAchievement& row = self.achievement->DocData();
    RichTextHelper::SetTextL10N(self.E_RewardNameText, row.Title);
    RichTextHelper::SetTextL10N(self.E_AchievementIntroductionText, row.Desc);
    self.E_ProgressBarFullImage.SetActive(AchievementSystem::CheckUnlock(*self.achievement));
    // One sale can overshoot by more than a float holds.
    const double progress = std::min(self.achievement->totalAchievementPoint / row.AchievementPoint, 1.0);
    // Cut to 1 while still a double: 30 points of 120 fill a quarter of the bar, and 300 of 120
    // give 2.5, which becomes 1.
    self.E_ProgressBarImage->SetFillAmount(static_cast<float>(progress));
    RefreshBtn(self);
}

void RefreshBtn(Scroll_ItemAchievementInfo& self) {
    // At most one of the three shows: the grey button before the goal, the claim button once it is
    // reached, the medal after the claim.
    const bool isReached = AchievementSystem::IsUnlock(*self.achievement);
    const bool isClaimed = AchievementSystem::IsMax(*self.achievement);
    self.E_MedalImage.SetActive(isClaimed);
    self.ESGetBtn->SetRootActive(isReached && !isClaimed);
    self.ESGrayGetBtn->SetRootActive(!isReached && !isClaimed);
}

void OnGet(Scroll_ItemAchievementInfo& self) {
    Achievement& achievement = *self.achievement;
    // LevelUp is tried only when CanLevelUp agrees. If either refuses, the row stays as it is and
    // no sound plays.
    if (!AchievementSystem::CanLevelUp(achievement) || !AchievementSystem::LevelUp(achievement)) return;
    PlayUpgradeSoundIn(AchievementSystem::GetWorld(achievement));
    RefreshBtn(self);
}

}  // namespace Scroll_ItemAchievementInfoSystem
}  // namespace game

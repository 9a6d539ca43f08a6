/*
 * Drives four buttons of the main screen, each of which opens a window. Research, achievements and
 * the collection book redraw themselves from a component of the current world, which decides
 * whether the button is shown and whether it has a red dot. The research button also has a guide
 * finger that depends on a flag in the game stats. Showing any of these three is just a refresh,
 * so the same method serves for later changes.
 */
#include "ui/windows/main/feature_buttons.h"

#include "features/achievements/achievement.h"
#include "features/collection/illustrated.h"
#include "features/research/research.h"
#include "model/player/game_stats.h"
#include "model/world/world_component.h"
#include "ui/kit/ui_component.h"

namespace game {

// The windows are only named as template arguments here, so declarations are enough.
struct UIAchievement;
struct UIIllustrated;
struct UIResearch;
struct UISetting;

namespace ESResearchBtnSystem {

void RegisterUIEvent(ESResearchBtn& self) {
    // Adds without clearing, so it should run once for each button; after a second call one click
    // would run OnResearch twice.
    self.View().E_ResearchButtonButton->onClick.Add(Calling(OnResearch, self));
}

void ShowWindow(ESResearchBtn& self, Entity*) { Refresh(self); }

void Refresh(ESResearchBtn& self) {
    const auto& research = CurrentWorldOf(self)->Require<ResearchComponent>();
    self.SetRootActive(research.featureComponent->active);
    // While research is off the dot and its number keep their old state under the hidden root,
    // until a refresh finds the feature on.
    if (!research.featureComponent->active) return;

    const int affordable = ResearchComponentSystem::GetTotalRedDotCount(research);
    self.View().E_ResearchRedDotImageImage.SetActive(affordable > 0);
    // At zero the old number stays in the text, unseen because the text lies under the dot that
    // was just switched off.
    if (affordable > 0) self.View().E_ResearchRedDotTextText->SetText(std::to_string(affordable));
    RefreshGuide(self);
}

void RefreshGuide(ESResearchBtn& self) {
    const bool isOn = CurrentWorldOf(self)->Require<ResearchComponent>().featureComponent->active;
    // Both conditions must hold: research is on, and its button has not been clicked yet.
    self.beginnerGuideFingerView.ShowIf(isOn && !GameStatsOf(self).hasClickResearchBtn, self,
                                        EBeginnerGuideFingerType::UI, self.View().E_GuideImage->Object());
}

void OnResearch(ESResearchBtn& self) {
    // Set before the refresh, which passes it on to RefreshGuide. In the other order the finger
    // would still be wanted after the click.
    GameStatsOf(self).hasClickResearchBtn = true;
    Refresh(self);
    Windows().ShowWindow<UIResearch>().Coroutine();
}

}  // namespace ESResearchBtnSystem

namespace ESAchievementBtnSystem {

void RegisterUIEvent(ESAchievementBtn& self) {
    self.View().E_AchievementButtonButton->onClick.Add(Calling(OnAchievement, self));
}

void ShowWindow(ESAchievementBtn& self, Entity*) { Refresh(self); }

void Refresh(ESAchievementBtn& self) {
    const auto& achievements = CurrentWorldOf(self)->Require<AchievementComponent>();
    self.SetRootActive(AchievementComponentSystem::IsActivate(achievements));
    // Set even while the feature is off; the dot lies under the root, so it is hidden along with
    // it.
    self.View().E_RedDotImage.SetActive(AchievementComponentSystem::GetTotalRedDotCount(achievements) > 0);
}

void OnAchievement(ESAchievementBtn&) { Windows().ShowWindow<UIAchievement>().Coroutine(); }

}  // namespace ESAchievementBtnSystem

namespace ESIllustratedBtnSystem {

void RegisterUIEvent(ESIllustratedBtn& self) {
    self.View().E_IllustratedBtnButton->onClick.Add(Calling(OpenIllustrated, self));
}

void ShowWindow(ESIllustratedBtn& self, Entity*) { Refresh(self); }

void Refresh(ESIllustratedBtn& self) {
    const auto& book = CurrentWorldOf(self)->Require<IllustratedComponent>();
    const bool isOn = IllustratedComponentSystem::IsActivate(book);
    self.SetRootActive(isOn);
    if (isOn) self.View().E_RedDotImageImage.SetActive(IllustratedComponentSystem::HasRedDot(book));
}

// Leaves the dot as it is, since opening the book does not refresh the button.
void OpenIllustrated(ESIllustratedBtn&) { Windows().ShowWindow<UIIllustrated>().Coroutine(); }

}  // namespace ESIllustratedBtnSystem

namespace ESSettingBtnSystem {

void RegisterUIEvent(ESSettingBtn& self) { self.View().E_SettingButtonButton->onClick.Add(Calling(OnSetting, self)); }

void OnSetting(ESSettingBtn&) { Windows().ShowWindow<UISetting>().Coroutine(); }

}  // namespace ESSettingBtnSystem
}  // namespace game

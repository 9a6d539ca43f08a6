// The main screen's ways into research, the achievements, the collection book and the settings.
#pragma once

#include "client/guide_finger.h"
#include "ui/kit/controls.h"

namespace game {

struct ESResearchBtnViewComponent final : BoundView {
    Bound<Button> E_ResearchButtonButton{*this, "E_ResearchButton"};
    // Shares its path with the button above: the two are components of one object.
    Bound<Image> E_ResearchButtonImage{*this, "E_ResearchButton"};
    Bound<Image> E_IconImage{*this, "E_ResearchButton/E_Icon"};
    Bound<Image> E_ResearchRedDotImageImage{*this, "E_ResearchButton/E_ResearchRedDotImage"};
    Bound<Text> E_ResearchRedDotTextText{*this, "E_ResearchButton/E_ResearchRedDotImage/E_ResearchRedDotText"};
    // The object that RefreshGuide hands to the guide finger.
    Bound<Image> E_GuideImage{*this, "E_ResearchButton/E_Guide"};
};
struct ESResearchBtn final : Widget<ESResearchBtnViewComponent> {
    // Kept with the widget, so that each RefreshGuide acts on the same finger.
    GuideFinger beginnerGuideFingerView;
};

namespace ESResearchBtnSystem {

void RegisterUIEvent(ESResearchBtn& self);
// The context is not used.
void ShowWindow(ESResearchBtn& self, Entity* context);
// The red dot counts what the player can afford.
void Refresh(ESResearchBtn& self);
// Tests the feature switch itself, so it can also be called without Refresh.
void RefreshGuide(ESResearchBtn& self);
// Records the first click in the game stats as well as opening the window.
void OnResearch(ESResearchBtn& self);

}  // namespace ESResearchBtnSystem

struct ESAchievementBtnViewComponent final : BoundView {
    Bound<Button> E_AchievementButtonButton{*this, "E_AchievementButton"};
    Bound<Image> E_AchievementButtonImage{*this, "E_AchievementButton"};
    // Carries no number: Refresh asks only whether the count is above zero.
    Bound<Image> E_RedDotImage{*this, "E_AchievementButton/E_RedDot"};
};
// Has no state of its own, as Refresh reads the world's component again each time.
struct ESAchievementBtn final : Widget<ESAchievementBtnViewComponent> {};

namespace ESAchievementBtnSystem {

void RegisterUIEvent(ESAchievementBtn& self);
void ShowWindow(ESAchievementBtn& self, Entity* context);
// Sets both the root and the dot on every call, unlike the refresh of the other two features,
// which leaves the dot alone while the feature is off.
void Refresh(ESAchievementBtn& self);
void OnAchievement(ESAchievementBtn& self);

}  // namespace ESAchievementBtnSystem

struct ESIllustratedBtnViewComponent final : BoundView {
    Bound<Button> E_IllustratedBtnButton{*this, "E_IllustratedBtn"};
    Bound<Image> E_IllustratedBtnImage{*this, "E_IllustratedBtn"};
    Bound<Image> E_IconImage{*this, "E_IllustratedBtn/E_Icon"};  // where a new dish flies to
    Bound<Image> E_RedDotImageImage{*this, "E_IllustratedBtn/E_RedDotImage"};
    // Lies under the book's dot and so shows and hides with it. Refresh switches only the dot and
    // writes no number here.
    Bound<Text> E_ResearchRedDotTextText{*this, "E_IllustratedBtn/E_RedDotImage/E_ResearchRedDotText"};
};
struct ESIllustratedBtn final : Widget<ESIllustratedBtnViewComponent> {};

namespace ESIllustratedBtnSystem {

void RegisterUIEvent(ESIllustratedBtn& self);
void ShowWindow(ESIllustratedBtn& self, Entity* context);
// Asks the book about its dot only while the book is switched on; until then the dot keeps its
// last state under the hidden root.
void Refresh(ESIllustratedBtn& self);
void OpenIllustrated(ESIllustratedBtn& self);

}  // namespace ESIllustratedBtnSystem

struct ESSettingBtnViewComponent final : BoundView {
    Bound<Button> E_SettingButtonButton{*this, "E_SettingButton"};
    Bound<Image> E_SettingButtonImage{*this, "E_SettingButton"};
};
// The only one of the four without ShowWindow and Refresh, since it follows no feature switch and
// has no dot.
struct ESSettingBtn final : Widget<ESSettingBtnViewComponent> {};

namespace ESSettingBtnSystem {

// Adds its listener without clearing, as the other three do, so one call for each button is
// enough.
void RegisterUIEvent(ESSettingBtn& self);
void OnSetting(ESSettingBtn& self);

}  // namespace ESSettingBtnSystem
}  // namespace game

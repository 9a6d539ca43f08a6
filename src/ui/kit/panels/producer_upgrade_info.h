// The upgrade panel. There is one for the whole town, moved to the truck that the player taps.
#pragma once

#include "client/guide_finger.h"
#include "ui/kit/widgets/action_buttons.h"
#include "ui/kit/widgets/bars.h"
#include "ui/kit/widgets/price_buttons.h"

namespace game {

struct Producer;

struct ESProducerUpgradeInfoViewComponent final : BoundView {
    Nested<game::ESLevelText> ESLevelText{*this, "Bg/Bg/Image/ES_LevelText"};
    Bound<Text> E_TitleTextText{*this, "Bg/Bg/Image/E_TitleText"};
    Nested<ESProgressBar> ESProgressBarUpGrade{*this, "Bg/Bg/Image/ES_ProgressBar_UpGrade"};
    Nested<game::ESStarBar> ESStarBar{*this, "Bg/Bg/Image/ES_StarBar"};
    Nested<game::ESTimeText> ESTimeText{*this, "Bg/Bg/Image/ES_TimeText"};
    Nested<game::ESMoneyText> ESMoneyText{*this, "Bg/Bg/Image/ES_MoneyText"};
    Nested<game::ESResetBtn> ESResetBtn{*this, "Bg/Bg/Image/ES_ResetBtn"};
    Nested<game::ESMoneyGrayBtn> ESMoneyGrayBtn{*this, "Bg/Bg/Image/ES_MoneyGrayBtn"};
    Nested<game::ESMoneyBtn> ESMoneyBtn{*this, "Bg/Bg/Image/ES_MoneyBtn"};
    Nested<game::ESMaxBtn> ESMaxBtn{*this, "Bg/Bg/Image/ES_MaxBtn"};
    Bound<Button> E_AdUpgradeTwoLevelButton{*this, "Bg/Bg/Image/E_AdUpgradeTwoLevel"};
    Bound<Text> E_ADUpgradeTextText{*this, "Bg/Bg/Image/E_AdUpgradeTwoLevel/Bg/E_ADUpgradeText"};
    Bound<Image> E_GuideImage{*this, "Bg/Bg/Image/E_Guide"};
    Bound<Image> E_GemImage{*this, "Bg/Bg/Image/E_Gem"};
};

struct ESProducerUpgradeInfo final : Widget<ESProducerUpgradeInfoViewComponent> {
    Ref<Producer> data;
    GuideFinger beginnerGuideFingerView;
    bool isShow = false;
    bool isClosing = false;
};

namespace ESProducerUpgradeInfoSystem {

void RegisterUIEvent(ESProducerUpgradeInfo& self);
// Does nothing unless the context is a producer. A hide that is under way still ends with the panel hidden.
void ShowWindow(ESProducerUpgradeInfo& self, Entity* context);
// Shrinks it shut in 100 ms of game time. A second call meanwhile ends at once.
KoTask<> HideWindow(ESProducerUpgradeInfo& self);
// Does nothing while it is hidden.
void Refresh(ESProducerUpgradeInfo& self);

void OnUpgrade(ESProducerUpgradeInfo& self);
void OnOpenResetUI(ESProducerUpgradeInfo& self);
void OnAdUpgrade(ESProducerUpgradeInfo& self);
// Sends a new star's gems to the currency bar, whether or not the panel is shown.
void FlyGem(ESProducerUpgradeInfo& self);

}  // namespace ESProducerUpgradeInfoSystem

}  // namespace game

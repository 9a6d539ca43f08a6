// The panel on a street that has been bought: the build's countdown, and then the button that opens the street.
#pragma once

#include "client/guide_finger.h"
#include "ui/kit/widgets/action_buttons.h"
#include "ui/kit/widgets/ad_buttons.h"
#include "ui/kit/widgets/bars.h"
#include "ui/kit/widgets/price_buttons.h"

namespace game {

struct ProductionLine;

struct ESProductionLineAvailableInfoViewComponent final : BoundView {
    Bound<Image> E_AvailableLayoutImage{*this, "E_AvailableLayout"};
    Nested<game::ESGemBtn> ESGemBtn{*this, "E_AvailableLayout/ES_GemBtn"};
    Nested<game::ESGemGrayBtn> ESGemGrayBtn{*this, "E_AvailableLayout/ES_GemGrayBtn"};
    Nested<game::ESAdSkipBtn> ESAdSkipBtn{*this, "E_AvailableLayout/ES_AdSkipBtn"};
    Nested<game::ESTimeText> ESTimeText{*this, "E_AvailableLayout/ES_TimeText"};
    Nested<ESProgressBar> ESProgressBarBuilding{*this, "E_AvailableLayout/ES_ProgressBarBuilding"};
    Bound<Text> E_DescText{*this, "E_AvailableLayout/E_Desc"};
    Nested<game::ESGetBtn> ESGetBtn{*this, "ES_GetBtn"};
    Bound<Image> E_GuideImage{*this, "E_Guide"};
};

struct ESProductionLineAvailableInfo final : Widget<ESProductionLineAvailableInfoViewComponent> {
    void Update();

    Ref<ProductionLine> data;
    GuideFinger beginnerGuideFingerView;
};

namespace ESProductionLineAvailableInfoSystem {

void RegisterUIEvent(ESProductionLineAvailableInfo& self);
// Does nothing unless the context is a production line.
void ShowWindow(ESProductionLineAvailableInfo& self, Entity* context);
void Refresh(ESProductionLineAvailableInfo& self);
// Redraws the countdown, every frame.
void RefreshTimeText(ESProductionLineAvailableInfo& self);
// Points at the button of the first street that the player has to open. For when a build has finished.
void RefreshGuide(ESProductionLineAvailableInfo& self);

void OnAd(ESProductionLineAvailableInfo& self);
void OnGem(ESProductionLineAvailableInfo& self);
// Shrinks the panel away, then opens the street.
KoVoid OnGet(ESProductionLineAvailableInfo& self);

}  // namespace ESProductionLineAvailableInfoSystem

}  // namespace game

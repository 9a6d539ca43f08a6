// One research item with the button that buys it: a row of the research list, or the offer under the list.
#pragma once

#include <vector>

#include "ui/kit/widgets/ad_buttons.h"
#include "ui/kit/widgets/price_buttons.h"

namespace game {

struct ResearchItem;

struct Scroll_ItemResearchInfo final : BoundView {
    void Destroy();

    int index = 0;
    Ref<ResearchItem> research;

    Bound<Image> E_ResearchIconImage{*this, "E_Panel/E_ResearchIcon"};
    Nested<game::ESLevelText2> ESLevelText2{*this, "E_Panel/MiddleArea/ES_LevelText2_ResearchInfo"};
    Bound<Text> E_ResearchDescText{*this, "E_Panel/MiddleArea/E_ResearchDesc"};
    Nested<game::ESMoneyBtn> ESMoneyBtn{*this, "E_Panel/ES_MoneyBtn_ResearchInfo"};
    Nested<game::ESMoneyGrayBtn> ESMoneyGrayBtn{*this, "E_Panel/ES_MoneyGrayBtn_ResearchInfo"};
    Nested<game::ESGemBtn> ESGemBtn{*this, "E_Panel/ES_GemBtn_ResearchInfo"};
    Nested<game::ESGemGrayBtn> ESGemGrayBtn{*this, "E_Panel/ES_GemGrayBtn_ResearchInfo"};
    Nested<game::ESAdBtn> ESAdBtn{*this, "E_Panel/ES_AdBtn_ResearchInfo"};
};

namespace Scroll_ItemResearchInfoSystem {

// Replaces the listeners that an earlier row left on the cell.
void RegisterUIEvent(Scroll_ItemResearchInfo& self);
void RefreshInScrollView(Scroll_ItemResearchInfo& self, int index, const std::vector<Ref<ResearchItem>>& offered);

void RefreshMoneyPattern(Scroll_ItemResearchInfo& self);
void RefreshGemPattern(Scroll_ItemResearchInfo& self);
// Also fills in the icon and the texts.
void RefreshAdPattern(Scroll_ItemResearchInfo& self);

// Paying rebuilds the list, which disposes this row and may hand it out again for another item.
void OnMoney(Scroll_ItemResearchInfo& self);
// Research is not sold for gems: this buys nothing, and no row shows the button.
void OnGem(Scroll_ItemResearchInfo& self);
void OnAd(Scroll_ItemResearchInfo& self);

}  // namespace Scroll_ItemResearchInfoSystem
}  // namespace game

/*
 * Fills one research row and carries out the purchases made from it. A list row goes through
 * RefreshInScrollView, which picks its item by index and shows the money price; the ad offer has
 * its item set from outside and goes through RefreshAdPattern. Either way research must be set
 * before anything is drawn or tapped, since the code dereferences it unchecked. The handlers work
 * on the research item rather than on the row, because a row can be reused while a purchase is
 * under way.
 */
#include "ui/windows/research/research_row.h"

#include "client/rich_text_helper.h"
#include "config/config.h"
#include "features/ads/ad_view.h"
#include "features/research/research.h"
#include "model/world/world_component.h"
#include "ui/kit/panels/world_sounds.h"
#include "ui/kit/ui_button_group_helper.h"

namespace game {
namespace {

void ShowItem(Scroll_ItemResearchInfo& self) {
    const DocResearchItem& row = self.research->DocData();
    UIWidgetHelper::SetSprite(*self.E_ResearchIconImage, row.IconPath);
    RichTextHelper::SetTextL10N(self.ESLevelText2->View().E_LevelTextText, row.Title);
    RichTextHelper::SetTextL10N(self.E_ResearchDescText, row.Desc);
}

void SetPattern(Scroll_ItemResearchInfo& self, EUIButtonGroupPattern pattern) {
    UIButtonGroupHelper::SetGroupPattern(pattern, {.money = self.ESMoneyBtn.Find(),
                                                   .moneyGray = self.ESMoneyGrayBtn.Find(),
                                                   .gem = self.ESGemBtn.Find(),
                                                   .gemGray = self.ESGemGrayBtn.Find(),
                                                   .ad = self.ESAdBtn.Find()});
}

// Takes the item and not the row, which may already be disposed when an upgrade has succeeded.
void OnResearchUpgradeSuccess(const ResearchItem& item) { PlayUpgradeSoundIn(*CurrentWorldOf(item)); }

void ResearchForAd(ResearchItem& item) {
    // Checked again here because the item may have reached its top level while the advertisement
    // ran.
    if (ResearchItemSystem::IsMax(item)) return;
    // Read before DoLevelUp, so the event reports the row that the advertisement was watched for.
    const DocResearchItem& row = item.DocData();
    ADSdkWrapper::TrackCustomEvent(Config().TbDesignEventConfig.ResearchAd, {row.Id, static_cast<int>(row.Type)});
    ResearchItemSystem::DoLevelUp(item);
    OnResearchUpgradeSuccess(item);
}

}  // namespace

void Scroll_ItemResearchInfo::Destroy() {
    DestroyWidget();
    // A disposed row can be handed out again, and must not bring its former item along.
    research = nullptr;
}

namespace Scroll_ItemResearchInfoSystem {

// The gray buttons get no listener here, so tapping one buys nothing.
void RegisterUIEvent(Scroll_ItemResearchInfo& self) {
    ESMoneyBtnSystem::SetListener(*self.ESMoneyBtn, Calling(OnMoney, self));
    ESGemBtnSystem::SetListener(*self.ESGemBtn, Calling(OnGem, self));
    ESAdBtnSystem::SetListener(*self.ESAdBtn, Calling(OnAd, self));
}

void RefreshInScrollView(Scroll_ItemResearchInfo& self, int index, const std::vector<Ref<ResearchItem>>& offered) {
    self.index = index;
    // at() throws for an index outside the list. A negative one fails too: -1 becomes the largest
    // size_t.
    self.research = offered.at(static_cast<std::size_t>(index));
    ShowItem(self);
    RefreshMoneyPattern(self);
}

// CanLevelUp chooses between the normal and the gray button, and both cases get the same cost, so
// an item that is too dear still shows its price.
void RefreshMoneyPattern(Scroll_ItemResearchInfo& self) {
    UIButtonGroupHelper::SetMoneyBtnActive(
        *self.ESMoneyBtn, *self.ESMoneyGrayBtn, ResearchItemSystem::CanLevelUp(*self.research, CurrencyType::Money),
        ResearchItemSystem::GetCostValue(*self.research, CurrencyType::Money).moneyValue);
    SetPattern(self, EUIButtonGroupPattern::Money);
}

void RefreshGemPattern(Scroll_ItemResearchInfo& self) {
    UIButtonGroupHelper::SetGemBtnActive(*self.ESGemBtn, *self.ESGemGrayBtn,
                                         ResearchItemSystem::CanLevelUp(*self.research, CurrencyType::Gem),
                                         ResearchItemSystem::GetCostValue(*self.research, CurrencyType::Gem).gemValue);
    SetPattern(self, EUIButtonGroupPattern::Gem);
}

void RefreshAdPattern(Scroll_ItemResearchInfo& self) {
    // The offer under the list never passes through RefreshInScrollView, so its icon and texts
    // have to be drawn here.
    ShowItem(self);
    SetPattern(self, EUIButtonGroupPattern::Ad);
}

void OnMoney(Scroll_ItemResearchInfo& self) {
    // Taken before LevelUp, which can dispose this row; self is not used after that call. A
    // refused purchase returns false and stays silent.
    ResearchItem& item = *self.research;
    if (ResearchItemSystem::LevelUp(item, CurrencyType::Money)) OnResearchUpgradeSuccess(item);
}

void OnGem(Scroll_ItemResearchInfo& self) {
    if (ResearchItemSystem::CanLevelUp(*self.research, CurrencyType::Gem)) OnResearchUpgradeSuccess(*self.research);
}

void OnAd(Scroll_ItemResearchInfo& self) {
    // The reward is the item that was tapped, whatever the row shows by the end of the advertisement.
    ResearchItem& item = *self.research;
    ShowRewardedAd(item, Config().TbAdEventConfig.ResearchUpgradeReward, [&item] { ResearchForAd(item); });
}

}  // namespace Scroll_ItemResearchInfoSystem
}  // namespace game

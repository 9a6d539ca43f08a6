// The research window: the cheapest items that are left, and the first of them for an advertisement if it is too dear.
#pragma once

#include "features/research/research.h"
#include "ui/kit/loop_vertical_scroll_view.h"
#include "ui/kit/widgets/close_buttons.h"
#include "ui/kit/window.h"
#include "ui/windows/research/research_row.h"

namespace game {

struct GemRefreshEvent;
struct MoneyRefreshEvent;

struct ESResearchItemAdditionOptionViewComponent final : BoundView {
    // Made on first use.
    [[nodiscard]] Scroll_ItemResearchInfo& Row();

private:
    Bound<SceneObject> cell_{*this, "BG/Item_ResearchInfo"};
    Ref<Scroll_ItemResearchInfo> row_;
};
struct ESResearchItemAdditionOption final : Widget<ESResearchItemAdditionOptionViewComponent> {};

namespace ESResearchItemAdditionOptionSystem {

void RegisterUIEvent(ESResearchItemAdditionOption& self);
void ShowWindow(ESResearchItemAdditionOption& self, Entity* context);
void Refresh(ESResearchItemAdditionOption& self);
// Null hides the offer, and so does a feature that is still switched off.
void RefreshScrollItem(ESResearchItemAdditionOption& self, ResearchItem* item);

}  // namespace ESResearchItemAdditionOptionSystem

struct UIResearchViewComponent final : WindowView {
    Bound<LoopVerticalScrollView> E_LoopVerticalScrollView{*this, "Panel/E_LoopVerticalScrollView"};
    Bound<Text> E_CompleteTextText{*this, "Panel/E_Complete/E_CompleteText"};
    Nested<game::ESResearchItemAdditionOption> ESResearchItemAdditionOption{
        *this, "Panel/Layout/ES_ResearchItemAdditionOption"};
    Nested<game::ESCloseBtn1> ESCloseBtn1{*this, "Panel/Layout/ES_CloseBtn1"};
    Bound<Image> E_BlackBGImage{*this, "E_BlackBG"};
    Bound<Image> E_BgImage{*this, "Panel/Bg/E_Bg"};
    Bound<Text> E_TextText{*this, "Panel/Bg/Image (1)/E_Text"};
    Bound<Text> E_TitleText{*this, "Panel/Bg/TitleBg/E_Title"};
    Bound<Image> E_LoopVerticalScrollViewImage{*this, "Panel/E_LoopVerticalScrollView"};
};

struct UIResearch final : Widget<UIResearchViewComponent> {
    ScrollItems<Scroll_ItemResearchInfo> scrollItemResearchInfos;
    bool isShow = false;
    Ref<World> world;  // empty while hidden
    ResearchPageType currentPageType = ResearchPageType::One;
};

namespace UIResearchSystem {

void RegisterUIEvent(UIResearch& self);
void ShowWindow(UIResearch& self, Entity* context);
void HideWindow(UIResearch& self);

// Disposes every row and makes them anew.
void RefreshItems(UIResearch& self);
void RefreshAllMaxText(UIResearch& self);
void RenderCell(UIResearch& self, int index, SceneObject& cell);

[[nodiscard]] ResearchPage& GetCurrentPage(const UIResearch& self);
// Empty for an index that has no row.
[[nodiscard]] Ref<Scroll_ItemResearchInfo> Get(const UIResearch& self, int index);

}  // namespace UIResearchSystem

IAUIEventHandler UIResearchEventHandler();

// None of them touches a hidden window.
void GemRefreshEventUIResearchRefresh(EntityScene& scene, const GemRefreshEvent& event);
void MoneyRefreshEventUIResearchRefresh(EntityScene& scene, const MoneyRefreshEvent& event);
void ResearchUpgradeEventUIResearchRefresh(EntityScene& scene, const ResearchUpgradeEvent& event);

}  // namespace game

/*
 * Runs the research window: a scrolling list of items to upgrade, an ad offer below it and a text
 * for when everything is complete. Opening the window and every money, gem or upgrade event lead
 * to Refresh, which repopulates the page's list, refills the scroll view and then updates the
 * offer and the text. The scroll view calls back into RenderCell, which ties a row to a cell and
 * fills it from that same list. All of this needs world, which is set from ShowWindow until
 * HideWindow, so the event handlers first ask ShownWindow.
 */
#include "ui/windows/research/research_window.h"

#include "core/time/time_scale_component.h"
#include "engine/ui/canvas.h"
#include "model/world/world_component.h"

namespace game {
namespace {

constexpr int kDoubleTapMilliseconds = 300;

bool IsAdOptionActive(const Entity& any) {
    return CurrentWorldOf(any)->Require<ResearchComponent>().addOptionFeatureComponent->active;
}

void Refresh(UIResearch& self) {
    UIResearchSystem::RefreshItems(self);
    UIResearchSystem::RefreshAllMaxText(self);
}

// Gives null when the scene has no UI, the window does not exist or it is hidden. The last case
// matters because a hidden window has no world, and Refresh would dereference it.
UIResearch* ShownWindow(EntityScene& scene) {
    const auto* windows = scene.GetComponent<UIComponent>();
    UIResearch* window = windows ? windows->GetWindow<UIResearch>() : nullptr;
    return window && window->isShow ? window : nullptr;
}

// The next item has just moved in under the finger, and the second half of a double tap must not buy it.
KoVoid LockListBriefly(UIResearch& self) {
    const Handle<engine::CanvasGroup> list =
        self.View().E_LoopVerticalScrollView->Object().GetOrAdd<engine::CanvasGroup>();
    // The group sits on the list's own object, so it also covers rows made by a refresh. The ad
    // offer lies outside the list and stays usable.
    list->interactable = false;
    // Unscaled time keeps the lock at 300 ms even when the game is slowed down or paused.
    co_await WaitUnscaled(kDoubleTapMilliseconds);
    // The list may have been destroyed during the wait.
    if (list) list->interactable = true;
}

}  // namespace

// The row is created once and kept, but bound to the cell on every call. Callers can therefore ask
// for it freely without adding children.
Scroll_ItemResearchInfo& ESResearchItemAdditionOptionViewComponent::Row() {
    if (!row_) row_ = AddChild<Scroll_ItemResearchInfo>();
    row_->BindTrans(cell_);
    return *row_;
}

namespace ESResearchItemAdditionOptionSystem {

void RegisterUIEvent(ESResearchItemAdditionOption& self) {
    // The offer has one fixed cell, so a single registration is enough; list rows register each
    // time a cell is rendered.
    Scroll_ItemResearchInfoSystem::RegisterUIEvent(self.View().Row());
}

void ShowWindow(ESResearchItemAdditionOption& self, Entity* /*context*/) { Refresh(self); }

// Reads the page's list as it stands, so PopulateToUpgradeList has to run first. An empty list or
// an affordable first item passes null and hides the offer; only a first item that money cannot
// buy yet is offered.
void Refresh(ESResearchItemAdditionOption& self) {
    const auto& offered =
        UIResearchSystem::GetCurrentPage(Checked(Windows().GetWindow<UIResearch>())).childToUpradeList;
    const bool isTooDear = !offered.empty() && !ResearchItemSystem::CanLevelUp(*offered.front(), CurrencyType::Money);
    RefreshScrollItem(self, isTooDear ? offered.front().Get() : nullptr);
}

void RefreshScrollItem(ESResearchItemAdditionOption& self, ResearchItem* item) {
    // With an item but a feature that is off, the root is hidden and the row is still filled. With
    // no item the row keeps its old content, unseen.
    self.SetRootActive(item && IsAdOptionActive(self));
    if (!item) return;
    Scroll_ItemResearchInfo& row = self.View().Row();
    row.research = item;
    Scroll_ItemResearchInfoSystem::RefreshAdPattern(row);
}

}  // namespace ESResearchItemAdditionOptionSystem

namespace UIResearchSystem {

void RegisterUIEvent(UIResearch& self) {
    const auto& view = self.View();
    ESCloseBtn1System::RegisterUIEvent(*view.ESCloseBtn1);
    view.E_LoopVerticalScrollView->SetRenderCellAction(
        [window = Ref<UIResearch>(self)](int index, SceneObject& cell) { RenderCell(*window, index, cell); });
    ESResearchItemAdditionOptionSystem::RegisterUIEvent(*view.ESResearchItemAdditionOption);
}

void ShowWindow(UIResearch& self, Entity* /*context*/) {
    self.isShow = true;
    // Must come before Refresh, which reaches the page and the completion check through world.
    self.world = CurrentWorldOf(self);
    ESCloseBtn1System::ShowWindow(*self.View().ESCloseBtn1, &WindowOf(self));
    self.currentPageType = ResearchPageType::One;
    Refresh(self);
}

void HideWindow(UIResearch& self) {
    ScrollViewHelper::RemoveUIScrollItems(self.scrollItemResearchInfos);
    self.View().E_LoopVerticalScrollView->ClearCells();
    self.world = nullptr;
    // From here on the refresh events pass this window by, which they must, as world is now empty.
    self.isShow = false;
}

void RefreshItems(UIResearch& self) {
    ResearchPage& page = GetCurrentPage(self);
    // Populating comes first because the count, the rows and the offer all read this list. With
    // three items the scroll view gets a count of 3, and indices 0 to 2 stay valid for RenderCell.
    ResearchPageSystem::PopulateToUpgradeList(page);
    ScrollViewHelper::Refill(*self.View().E_LoopVerticalScrollView, self, self.scrollItemResearchInfos,
                             static_cast<int>(page.childToUpradeList.size()));
    ESResearchItemAdditionOptionSystem::Refresh(*self.View().ESResearchItemAdditionOption);
}

// Asks about the whole research component, not just the current page.
void RefreshAllMaxText(UIResearch& self) {
    self.View().E_CompleteTextText.SetActive(
        ResearchComponentSystem::IsAllResearchItemMax(self.world->Require<ResearchComponent>()));
}

// Needs the row for this index to exist already, which the refill sees to. The cell is bound
// before the listeners are set, because the buttons are looked up beneath it.
void RenderCell(UIResearch& self, int index, SceneObject& cell) {
    Scroll_ItemResearchInfo& row = *Get(self, index);
    row.BindTrans(cell);
    Scroll_ItemResearchInfoSystem::RegisterUIEvent(row);
    Scroll_ItemResearchInfoSystem::RefreshInScrollView(row, index, GetCurrentPage(self).childToUpradeList);
}

ResearchPage& GetCurrentPage(const UIResearch& self) {
    return *ResearchComponentSystem::GetPage(self.world->Require<ResearchComponent>(), self.currentPageType);
}

Ref<Scroll_ItemResearchInfo> Get(const UIResearch& self, int index) {
    // The map itself may be absent, so it is tested before the lookup.
    const auto& rows = self.scrollItemResearchInfos;
    return rows && rows->contains(index) ? rows->at(index) : nullptr;
}

}  // namespace UIResearchSystem

IAUIEventHandler UIResearchEventHandler() {
    return WindowHandler<UIResearch>{.registerUIEvent = UIResearchSystem::RegisterUIEvent,
                                     .show = UIResearchSystem::ShowWindow,
                                     .hide = UIResearchSystem::HideWindow};
}

void GemRefreshEventUIResearchRefresh(EntityScene& scene, const GemRefreshEvent& /*event*/) {
    if (UIResearch* window = ShownWindow(scene)) Refresh(*window);
}

// A new balance can change which buttons are gray and whether the offer shows, so everything is
// rebuilt.
void MoneyRefreshEventUIResearchRefresh(EntityScene& scene, const MoneyRefreshEvent& /*event*/) {
    if (UIResearch* window = ShownWindow(scene)) Refresh(*window);
}

void ResearchUpgradeEventUIResearchRefresh(EntityScene& scene, const ResearchUpgradeEvent& /*event*/) {
    UIResearch* window = ShownWindow(scene);
    if (!window) return;
    Refresh(*window);
    // Not awaited: the handler returns while the lock runs out by itself.
    LockListBriefly(*window);
}

}  // namespace game

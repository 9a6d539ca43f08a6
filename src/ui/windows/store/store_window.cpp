/*
 * Builds the store window, opens it for other code and keeps it up to date. InitWindow places the
 * gem offers on their shelves, RegisterUIEvent connects the widgets made there, and ShowWindow
 * redraws them at each opening. The event handlers at the end find the window through LoadedStore
 * and redraw just the part that changed.
 */
#include "ui/windows/store/store_window.h"

#include <fmt/core.h>

#include "features/store/in_game_store.h"
#include "features/store/profit_boost.h"
#include "features/store/time_wrap.h"

namespace game {
namespace {

// Makes a widget for each offer on the shelf's next child and returns those that found a place.
// The caller names Item, and Offer follows from the list.
template <class Item, class Offer>
std::vector<Ref<Item>> FillShelf(UIInGameStore& self, const SceneObject& shelf, const std::vector<Offer*>& offers) {
    std::vector<Ref<Item>> items;
    for (Offer* offer : offers) {
        // The number of widgets made so far is the next free slot. With three slots and four
        // offers, slots 0 to 2 are filled; the fourth offer would need slot 3, fails the test and
        // is logged.
        if (const int slot = static_cast<int>(items.size()); slot < shelf.ChildCount()) {
            // The offer is attached at once, because the widget's ShowWindow dereferences data
            // without a test.
            items.emplace_back(AddWidget<Item>(self, shelf.Child(slot)))->data = offer;
        } else {
            LogPrinter::Error(fmt::format("{} has no slot left for offer {}", shelf.Name(), ConfigIdOf(*offer)));
        }
    }
    return items;
}

// Null if the scene has no UIComponent or the window is not there. An event therefore never opens
// the store, it only updates one that exists.
UIInGameStore* LoadedStore(EntityScene& scene) {
    const auto* windows = scene.GetComponent<UIComponent>();
    return windows ? windows->GetWindow<UIInGameStore>() : nullptr;
}

// Any entity will do, as it only serves to find the scene. The opening is not awaited, so the
// caller must not count on the window being up on return.
void OpenStore(const Entity& any) { any.DomainScene().Require<UIComponent>().ShowWindow<UIInGameStore>().Coroutine(); }

}  // namespace

namespace UIInGameStoreSystem {

// The scene must already have the store component with both of its parts, since Require is used
// for all three.
void InitWindow(UIInGameStore& self) {
    const auto& store = self.DomainScene().Require<InGameStoreComponent>();
    self.esTimeWrapPurchaseItemList = FillShelf<ESTimeWrapPurchaseItem>(
        self, *self.View().EG_TimeWrapGroup, MembersOf<TimeWrapPurchaseItem>(store.Require<TimeWrapComponent>()));
    self.esProfitBoostPurchaseItemList =
        FillShelf<ESProfitBoostPurchaseItem>(self, *self.View().EG_ProfitBoostGroup,
                                             MembersOf<ProfitBoostPurchaseItem>(store.Require<ProfitBoostComponent>()));
}

void RegisterUIEvent(UIInGameStore& self) {
    for (const auto& item : self.esTimeWrapPurchaseItemList) ESTimeWrapPurchaseItemSystem::RegisterUIEvent(*item);
    for (const auto& item : self.esProfitBoostPurchaseItemList) ESProfitBoostPurchaseItemSystem::RegisterUIEvent(*item);
    ESCloseBtn1System::RegisterUIEvent(*self.View().ESCloseBtn1);
    ESGemTradeAdItemSystem::RegisterUIEvent(*self.View().ESGemTradeAdItem);
}

// The context is ignored, so the store opens the same way for everyone. Each opening redraws the
// offers, which brings amounts that have changed since the last one up to date.
void ShowWindow(UIInGameStore& self, Entity* /*context*/) {
    const auto& view = self.View();
    ESCurrencyBarSystem::ShowWindow(*view.ESCurrencyBar);
    for (const auto& item : self.esTimeWrapPurchaseItemList) ESTimeWrapPurchaseItemSystem::ShowWindow(*item);
    for (const auto& item : self.esProfitBoostPurchaseItemList) ESProfitBoostPurchaseItemSystem::ShowWindow(*item);
    ESGemTradeAdItemSystem::ShowWindow(*view.ESGemTradeAdItem);
    ESCloseBtn1System::ShowWindow(*view.ESCloseBtn1, &WindowOf(self));
}

}  // namespace UIInGameStoreSystem

void UIInGameStoreSystemHelper::ToMoney(const Entity& any) { OpenStore(any); }
void UIInGameStoreSystemHelper::ToGem(const Entity& any) { OpenStore(any); }

IAUIEventHandler UIInGameStoreEventHandler() {
    // The order matters: RegisterUIEvent walks the lists that InitWindow fills. The other way
    // round they would still be empty, and the buttons on both shelves would get no listener.
    const auto setUp = [](UIInGameStore& store) {
        UIInGameStoreSystem::InitWindow(store);
        UIInGameStoreSystem::RegisterUIEvent(store);
    };
    return WindowHandler<UIInGameStore>{.registerUIEvent = setUp, .show = UIInGameStoreSystem::ShowWindow};
}

void GemRefreshEventUIInGameStoreRefresh(EntityScene& scene, const GemRefreshEvent& /*event*/) {
    if (UIInGameStore* store = LoadedStore(scene)) ESCurrencyBarSystem::RefreshDiamond(*store->View().ESCurrencyBar);
}

void MoneyRefreshEventUIInGameStore(EntityScene& scene, const MoneyRefreshEvent& /*event*/) {
    if (UIInGameStore* store = LoadedStore(scene)) ESCurrencyBarSystem::RefreshMoney(*store->View().ESCurrencyBar);
}

// Calls Refresh and not ShowWindow, so the widget keeps the offer it has and redraws its reward,
// button and count.
void GemTradeAdItemDailyTimesRefreshEventUIInGameStore(EntityScene& scene,
                                                       const GemTradeAdItemDailyTimesRefreshEvent& /*event*/) {
    if (UIInGameStore* store = LoadedStore(scene)) ESGemTradeAdItemSystem::Refresh(*store->View().ESGemTradeAdItem);
}

}  // namespace game

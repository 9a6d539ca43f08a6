// The store: gems for an advertisement, and time warps and profit boosts for gems.
#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "ui/kit/currency_bar.h"
#include "ui/kit/widgets/close_buttons.h"
#include "ui/windows/store/store_items.h"

namespace game {

struct GemRefreshEvent;
struct GemTradeAdItemDailyTimesRefreshEvent;
struct MoneyRefreshEvent;

// The children of the two groups are the slots of the offers, in order.
struct UIInGameStoreViewComponent final : WindowView {
    Bound<engine::ScrollView> E_ScrollView{*this, "E_ScrollView"};
    Nested<game::ESGemTradeAdItem> ESGemTradeAdItem{*this, "E_ScrollView/Viewport/Content/GemTrade/ES_GemTradeAdItem"};
    Bound<SceneObject> EG_TimeWrapGroup{*this, "E_ScrollView/Viewport/Content/TimeWrap/EG_TimeWrapGroup"};
    Bound<SceneObject> EG_ProfitBoostGroup{*this, "E_ScrollView/Viewport/Content/ProfitBoost/EG_ProfitBoostGroup"};
    Nested<game::ESCurrencyBar> ESCurrencyBar{*this, "ES_CurrencyBar"};
    Nested<game::ESCloseBtn1> ESCloseBtn1{*this, "ES_CloseBtn1"};

    // The slots that the template must have. The offers take theirs by position.
    Nested<ESTimeWrapPurchaseItem> EV_TimeWrapPurchaseItem1{
        *this, "E_ScrollView/Viewport/Content/TimeWrap/EG_TimeWrapGroup/EV_TimeWrapPurchaseItem1"};
    Nested<ESTimeWrapPurchaseItem> EV_TimeWrapPurchaseItem2{
        *this, "E_ScrollView/Viewport/Content/TimeWrap/EG_TimeWrapGroup/EV_TimeWrapPurchaseItem2"};
    Nested<ESTimeWrapPurchaseItem> EV_TimeWrapPurchaseItem3{
        *this, "E_ScrollView/Viewport/Content/TimeWrap/EG_TimeWrapGroup/EV_TimeWrapPurchaseItem3"};
    Nested<ESProfitBoostPurchaseItem> EV_ProfitBoostPurchaseItem1{
        *this, "E_ScrollView/Viewport/Content/ProfitBoost/EG_ProfitBoostGroup/EV_ProfitBoostPurchaseItem1"};
    Nested<ESProfitBoostPurchaseItem> EV_ProfitBoostPurchaseItem2{
        *this, "E_ScrollView/Viewport/Content/ProfitBoost/EG_ProfitBoostGroup/EV_ProfitBoostPurchaseItem2"};
    Nested<ESProfitBoostPurchaseItem> EV_ProfitBoostPurchaseItem3{
        *this, "E_ScrollView/Viewport/Content/ProfitBoost/EG_ProfitBoostGroup/EV_ProfitBoostPurchaseItem3"};
};

struct UIInGameStore final : Widget<UIInGameStoreViewComponent> {
    std::vector<Ref<ESTimeWrapPurchaseItem>> esTimeWrapPurchaseItemList;
    std::vector<Ref<ESProfitBoostPurchaseItem>> esProfitBoostPurchaseItemList;
};

namespace UIInGameStoreSystem {

// Gives each offer a slot. One that finds none is logged and left out.
void InitWindow(UIInGameStore& self);
void RegisterUIEvent(UIInGameStore& self);
void ShowWindow(UIInGameStore& self, Entity* context);

}  // namespace UIInGameStoreSystem

// Both just open the store, whose shelves are all in view at once.
namespace UIInGameStoreSystemHelper {

void ToMoney(const Entity& any);
void ToGem(const Entity& any);

}  // namespace UIInGameStoreSystemHelper

IAUIEventHandler UIInGameStoreEventHandler();

// A store that has been opened once is kept up to date while hidden, too.
void GemRefreshEventUIInGameStoreRefresh(EntityScene& scene, const GemRefreshEvent& event);
void MoneyRefreshEventUIInGameStore(EntityScene& scene, const MoneyRefreshEvent& event);
void GemTradeAdItemDailyTimesRefreshEventUIInGameStore(EntityScene& scene,
                                                       const GemTradeAdItemDailyTimesRefreshEvent& event);

}  // namespace game

/*
 * Builds the store entity with its three sections and its three feature switches, and turns those
 * switches on. Awake makes every part for a new game; for a restored one, Deserialize finds the
 * two main-screen switches again among the children, and Verify requires the parts that Awake
 * makes. Each activation goes through ActivateAndPublish with the event that belongs to its
 * switch.
 */
#include "features/store/in_game_store.h"

#include "config/config.h"
#include "core/serialization/restored.h"
#include "features/feature_parts.h"
#include "features/store/gem_trade.h"
#include "features/store/profit_boost.h"
#include "features/store/time_wrap.h"

namespace game {

void InGameStoreComponent::Awake() {
    AddComponent<GemTradeComponent>();
    AddComponent<TimeWrapComponent>();
    AddComponent<ProfitBoostComponent>();

    const DocStoreConfig& config = Config().TbStoreConfig;
    WrapFeatureComponentFactory::NewComponent(*this, config.StoreFeatureId);
    uiMainAdGemFeatureComponent = WrapFeatureComponentFactory::NewChild(*this, config.UIMainAdGemFeatureId);
    uiMainNoAdFeatureComponent = WrapFeatureComponentFactory::NewChild(*this, config.UIMainNoAdFeatureId);
}

void InGameStoreComponent::Deserialize() {
    // The two handles are taken again from the children by feature id, so these ids must stay the
    // ones that Awake used when the save was first made.
    uiMainAdGemFeatureComponent = FeatureChildOf(*this, Config().TbStoreConfig.UIMainAdGemFeatureId);
    uiMainNoAdFeatureComponent = FeatureChildOf(*this, Config().TbStoreConfig.UIMainNoAdFeatureId);
}

void InGameStoreComponent::Verify() const {
    Restored::RequireComponents<GemTradeComponent, TimeWrapComponent, ProfitBoostComponent, WrapFeatureComponent>(
        *this);
    Restored::RequireFeatureChild(*this, Config().TbStoreConfig.UIMainAdGemFeatureId);
    Restored::RequireFeatureChild(*this, Config().TbStoreConfig.UIMainNoAdFeatureId);
}

namespace InGameStoreComponentSystem {

bool FeatureActivate(InGameStoreComponent& self, int producerId, int level) {
    // The store's own switch is a component and is found by its type, so it needs no handle; the
    // other two are children of one same type and can only be told apart by feature id.
    return ActivateAndPublish(self.Require<WrapFeatureComponent>(), producerId, level, InGameStoreFeatureActiveEvent{});
}

bool UIMainAdGemFeatureActivate(InGameStoreComponent& self, int producerId, int level) {
    return ActivateAndPublish(*self.uiMainAdGemFeatureComponent, producerId, level, UIMainAdGemFeatureActiveEvent{});
}

bool UIMainNoAdFeatureActivate(InGameStoreComponent& self, int producerId, int level) {
    return ActivateAndPublish(*self.uiMainNoAdFeatureComponent, producerId, level, UIMainNoAdFeatureActiveEvent{});
}

bool IsFeatureActivate(const InGameStoreComponent& self) { return self.Require<WrapFeatureComponent>().active; }

}  // namespace InGameStoreComponentSystem
}  // namespace game

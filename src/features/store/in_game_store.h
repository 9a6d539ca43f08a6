// The store: three sections, each a component of it, and the switches of its ways in from the main screen.
#pragma once

#include "core/serialization/archive.h"
#include "model/rules/feature_switch.h"

namespace game {

struct InGameStoreFeatureActiveEvent {};
struct UIMainAdGemFeatureActiveEvent {};
struct UIMainNoAdFeatureActiveEvent {};

// A component of the scene. It holds GemTradeComponent, TimeWrapComponent, ProfitBoostComponent and its own switch.
struct InGameStoreComponent final : Entity, ISerializeToEntity {
    void Awake();
    void Deserialize();
    void Members(Archive& archive) {
        archive(componentsDB, uiMainAdGemFeatureComponent, childrenDB, Id, uiMainNoAdFeatureComponent);
    }
    void Verify() const;

    Owned<WrapFeatureComponent> uiMainAdGemFeatureComponent;  // the button that gives gems for an advertisement
    Owned<WrapFeatureComponent> uiMainNoAdFeatureComponent;   // the second button that opens the store
};

namespace InGameStoreComponentSystem {

// Each is true when its switch has just gone on.
bool FeatureActivate(InGameStoreComponent& self, int producerId, int level);
bool UIMainAdGemFeatureActivate(InGameStoreComponent& self, int producerId, int level);
bool UIMainNoAdFeatureActivate(InGameStoreComponent& self, int producerId, int level);

[[nodiscard]] bool IsFeatureActivate(const InGameStoreComponent& self);

}  // namespace InGameStoreComponentSystem
}  // namespace game

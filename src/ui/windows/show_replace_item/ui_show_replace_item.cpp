/*
 * Shows the picture and name of the dish that a producer makes, and announces when the player
 * closes the window. ShowWindow keeps the producer in data; Refresh and OnClose both get the dish
 * from it through DishOf.
 */
#include "ui/windows/show_replace_item/ui_show_replace_item.h"

#include "client/rich_text_helper.h"
#include "config/config.h"
#include "core/events/entity_event_system.h"
#include "model/world/producer.h"
#include "model/world/production_list.h"
#include "ui/windows/dish_flight.h"

namespace game {
namespace UIShowReplaceItemSystem {
namespace {

// Looked up at each call and stored nowhere, so the closing event carries the dish of that moment.
// Call it only while data is set.
int DishOf(const UIShowReplaceItem& self) { return self.data->Require<ProductionListComponent>().itemId; }

}  // namespace

void RegisterUIEvent(UIShowReplaceItem& self) {
    ESCloseBtn1System::AddListener(*self.View().ESCloseBtn1, Calling(OnClose, self));
}

void ShowWindow(UIShowReplaceItem& self, Entity* context) {
    if (TakeContext(self.data, context)) Refresh(self);
}

void Refresh(UIShowReplaceItem& self) {
    const DocItem& dish = Config().TbItem.Get(DishOf(self));
    UIWidgetHelper::SetSprite(*self.View().E_ItemImageImage, dish.SpritePath);
    RichTextHelper::SetTextL10N(self.View().E_ShowChosenItemTextText, dish.ItemName);
}

void OnClose(UIShowReplaceItem& self) {
    if (self.data) {
        // Published before the window is hidden, while the picture that goes with the event is
        // still on show. Without a producer there is no dish to name, so the window just hides.
        EntityEventSystem::Publish(self.DomainScene(),
                                   ShowReplaceItemCloseEvent{self.View().E_ItemImageImage->Object(), DishOf(self)});
    }
    Windows().HideWindow<UIShowReplaceItem>();
}

}  // namespace UIShowReplaceItemSystem

IAUIEventHandler UIShowReplaceItemEventHandler() {
    return WindowHandler<UIShowReplaceItem>{.registerUIEvent = UIShowReplaceItemSystem::RegisterUIEvent,
                                            .show = UIShowReplaceItemSystem::ShowWindow};
}

}  // namespace game

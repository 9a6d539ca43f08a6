/*
 * Presents a producer with its picture and description, and confirms it when the popup hides.
 * ShowWindow stores the producer in self.data, and HiedWindow picks it up from there. OnClose only
 * asks for the hide and sets the camera, so code that must follow the confirmation belongs in or
 * after HiedWindow.
 */
#include "ui/windows/new_producer_unlock/ui_new_producer_unlock.h"

#include "client/camera_view.h"
#include "client/rich_text_helper.h"
#include "config/rows/production.h"
#include "core/events/entity_event_system.h"
#include "core/events/object_wait.h"
#include "model/player/game_stats.h"
#include "model/world/producer.h"
#include "model/world/production_list.h"
#include "ui/windows/dish_flight.h"

namespace game {
namespace UINewProducerUnlockSystem {

void RegisterUIEvent(UINewProducerUnlock& self) {
    ESCloseBtn1System::AddListener(*self.View().ESCloseBtn1, Calling(OnClose, self));
}

void ShowWindow(UINewProducerUnlock& self, Entity* context) {
    // If no producer can be taken from the context, the view is not filled and no item event goes
    // out.
    if (!TakeContext(self.data, context)) return;
    const auto& view = self.View();
    const DocProducer& row = self.data->DocData();
    ESCloseBtn1System::ShowWindow(*view.ESCloseBtn1, &WindowOf(self));
    UIWidgetHelper::SetSprite(*view.E_UnlockItemImage, row.UnlockAvatarPath);
    RichTextHelper::SetTextL10N(view.E_DescText, row.Desc);
    EntityEventSystem::Publish(self.DomainScene(), ProducerSetItemEvent{self.data});
}

void OnClose(UINewProducerUnlock& self) {
    Windows().HideWindow<UINewProducerUnlock>();
    // Closing does not simply free the camera. Panning stays locked as long as hasClickGreat is
    // false.
    CameraPan(self).CanMove = GameStatsOf(self).hasClickGreat;
}

void HiedWindow(UINewProducerUnlock& self) {
    EntityScene& scene = self.DomainScene();
    Image& picture = *self.View().E_UnlockItemImage;
    picture.sprite = nullptr;
    // Notified ahead of the data check, so that waiters are released even when the popup had no
    // producer.
    ObjectWaitSystem::Notify(scene.Require<ObjectWait>(), Wait_UIUINewProducerUnlockHide{});
    if (!self.data) return;

    ProducerSystem::ManualAvailable(*self.data);
    const int itemId = self.data->Require<ProductionListComponent>().itemId;
    // Published after ManualAvailable, so listeners meet a producer that has been confirmed. The
    // picture's sprite is already cleared, but its object still goes along with the item id.
    EntityEventSystem::Publish(scene, ShowReplaceItemCloseEvent{picture.Object(), itemId});
}

}  // namespace UINewProducerUnlockSystem

IAUIEventHandler UINewProducerUnlockEventHandler() {
    return WindowHandler<UINewProducerUnlock>{.registerUIEvent = UINewProducerUnlockSystem::RegisterUIEvent,
                                              .show = UINewProducerUnlockSystem::ShowWindow,
                                              .hide = UINewProducerUnlockSystem::HiedWindow};
}

}  // namespace game

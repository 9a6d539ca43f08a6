/*
 * Shows a reward popup with a picture and a description, and tells the scene when it is gone.
 * ShowWindow takes both from the context, and HideWindow releases the picture, disposes the reward
 * items and then notifies ObjectWait.
 */
#include "ui/windows/reward/reward_window.h"

#include "core/assets/asset_management_helper.h"
#include "core/events/object_wait.h"

namespace game {
namespace UIRewardSystem {

void RegisterUIEvent(UIReward& self) { ESCloseBtn2System::RegisterUIEvent(*self.View().ESCloseBtn2); }

void ShowWindow(UIReward& self, Entity* context) {
    const auto& view = self.View();
    // Set up before the context is checked, so the close button is prepared even when there is
    // nothing to show.
    ESCloseBtn2System::ShowWindow(*view.ESCloseBtn2, &WindowOf(self));
    if (!TakeContext(self.importData, context)) return;

    if (!self.importData->MainImage.empty())
        UIWidgetHelper::SetSprite(*view.E_MainImageImage, self.importData->MainImage);
    const std::string& description = self.importData->Desc;
    view.E_DescTextText.SetActive(!description.empty());
    if (!description.empty()) view.E_DescTextText->SetText(description);
}

void HideWindow(UIReward& self) {
    // Mirrors ShowWindow: an empty key set no sprite, so there is none to release. The data
    // belongs to its parent and may be gone by now.
    if (self.importData && !self.importData->MainImage.empty()) {
        AssetManagementHelper::Release(self.DomainScene(), self.importData->MainImage);
    }
    // The exchange empties the member before anything is disposed, so a later hide cannot meet the
    // same items again.
    for (const Ref<Entity>& item : std::exchange(self.esRewardItemList, {})) {
        if (item) item->Dispose();
    }
    // Comes last, so whoever waits for the hide finds the cleanup done.
    ObjectWaitSystem::Notify(self.DomainScene().Require<ObjectWait>(), Wait_UIRewardHide{});
}

}  // namespace UIRewardSystem

IAUIEventHandler UIRewardEventHandler() {
    return WindowHandler<UIReward>{.registerUIEvent = UIRewardSystem::RegisterUIEvent,
                                   .show = UIRewardSystem::ShowWindow,
                                   .hide = UIRewardSystem::HideWindow};
}

}  // namespace game

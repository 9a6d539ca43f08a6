/*
 * Fills the collection book when it is shown and empties it when it is hidden. LoadItems starts a
 * load for each entry, and each load adds its widget to self.List once its object has arrived.
 * ReleaseIllustratedItem then works from that list. An entry draws itself from its own data, and a
 * click on it hides the book before asking for the card.
 */
#include "ui/windows/illustrated/ui_illustrated.h"

#include <fmt/core.h>

#include "client/rich_text_helper.h"
#include "config/config.h"
#include "core/assets/asset_management_helper.h"
#include "core/time/time_scale_component.h"
#include "features/collection/illustrated.h"
#include "model/world/world.h"
#include "model/world/world_component.h"

namespace game {

struct UIFoodInfo;

namespace ESIllustratedItemSystem {

void RegisterUIEvent(ESIllustratedItem& self) {
    auto& onClick = self.View().E_IllustratedUnlock->onClick;
    // Without this, registering again on the same button would make one click run Click twice.
    onClick.Clear();
    onClick.Add(Calling(Click, self));
}

void ShowWindow(ESIllustratedItem& self, Entity* context) {
    if (TakeContext(self.data, context)) Refresh(self);
}

void Refresh(ESIllustratedItem& self) {
    const auto& view = self.View();
    const DocItem& item = self.data->DocData();
    UIWidgetHelper::SetSprite(*view.E_UnlockIcon, item.SpritePath);
    RichTextHelper::SetTextL10N(view.E_UnlockText, item.ItemName);
    UIWidgetHelper::SetSprite(*view.E_LockIcon, item.MaskSpritePath);
    // Stands in for the name, which is written only to the unlocked layout.
    view.E_LockText->SetText("？？？");

    const bool isUnlocked = IllustratedSystem::IsUnlock(*self.data);
    view.E_IllustratedUnlock.SetActive(isUnlocked);
    view.EG_IllustratedLock.SetActive(!isUnlocked);
    // Both marks lie under the unlocked layout, so a locked entry does not show them although its
    // reward is still due.
    view.E_UnlockNewImg.SetActive(!self.data->HasGetReward);
    view.E_UnlockNewText.SetActive(!self.data->HasGetReward);
}

KoVoid Click(ESIllustratedItem& self) {
    Windows().HideWindow<UIIllustrated>();
    co_await WaitScaled(kPageTurnMilliseconds);
    Windows().ShowWindow<UIFoodInfo>(self.data.Get()).Coroutine();
    if (!self.IsDisposed()) Refresh(self);
}

}  // namespace ESIllustratedItemSystem

namespace UIIllustratedSystem {

void RegisterUIEvent(UIIllustrated& self) {
    ESCloseBtn1System::AddListener(*self.View().ESCloseBtn1, Calling(OnClose, self));
}

// The items are released by the handler's hide callback, not here.
void OnClose(UIIllustrated&) { Windows().HideWindow<UIIllustrated>(); }

void LoadItems(UIIllustrated& self) {
    const auto& book = CurrentWorldOf(self)->Require<IllustratedComponent>();
    const auto unlocked = UnlockedMembersOf<Illustrated>(book);
    const auto all = MembersOf<Illustrated>(book);

    SceneObject& content = self.View().E_Content->Object();
    // Unlocked entries are started first, and the second loop skips them so that none is loaded
    // twice. With 5 of 12 unlocked, 5 loads are followed by 7, and the bookmark reads 5/12.
    for (Illustrated* entry : unlocked) LoadIllustratedItem(self, content, *entry);
    for (Illustrated* entry : all) {
        if (!IllustratedSystem::IsUnlock(*entry)) LoadIllustratedItem(self, content, *entry);
    }
    self.View().E_BookmarkText->SetText(fmt::format("{}/{}", unlocked.size(), all.size()));
}

KoVoid LoadIllustratedItem(UIIllustrated& self, Handle<SceneObject> parent, Illustrated& entry) {
    const auto object =
        co_await AssetManagementHelper::InstantiateAsync(self.DomainScene(), "ES_IllustratedItem", parent);
    auto& widget = AddWidget<ESIllustratedItem>(self, object);
    // Listed as soon as it is made, because the release finds widgets only through List.
    self.List.emplace_back(widget);
    ESIllustratedItemSystem::RegisterUIEvent(widget);
    ESIllustratedItemSystem::ShowWindow(widget, &entry);
}

void ReleaseIllustratedItem(UIIllustrated& self) {
    // The list is emptied before the first release, so a second call finds nothing to release
    // again.
    for (const Ref<ESIllustratedItem>& widget : std::exchange(self.List, {})) {
        // Comes before Dispose, since the transform is read from the widget's view.
        AssetManagementHelper::ReleaseInstance(self.DomainScene(), widget->View().uiTransform);
        widget->Dispose();
    }
}

}  // namespace UIIllustratedSystem

IAUIEventHandler UIIllustratedEventHandler() {
    // Show and hide work as a pair: LoadItems appends without clearing, so two shows with no hide
    // between them would list the entries twice.
    return WindowHandler<UIIllustrated>{
        .registerUIEvent = UIIllustratedSystem::RegisterUIEvent,
        .show = [](UIIllustrated& self, Entity*) { UIIllustratedSystem::LoadItems(self); },
        .hide = UIIllustratedSystem::ReleaseIllustratedItem,
    };
}

}  // namespace game

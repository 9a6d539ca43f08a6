// The collection book: every dish of the game, those that the player has cooked first.
#pragma once

#include "engine/ui/scroll_view.h"
#include "ui/kit/popup.h"

namespace game {

struct Illustrated;

// Between the book and an entry's card, so that one has closed before the other opens.
inline constexpr int kPageTurnMilliseconds = 300;

// One object with two layouts, E_IllustratedUnlock and EG_IllustratedLock. Refresh switches one on
// and the other off, and whatever is bound below the hidden one disappears with it.
struct ESIllustratedItemViewComponent final : BoundView {
    // Both the root of the unlocked layout and its button, so a locked entry offers nothing to
    // click.
    Bound<Button> E_IllustratedUnlock{*this, "E_IllustratedUnlock"};
    Bound<Image> E_UnlockBg{*this, "E_IllustratedUnlock/E_UnlockBg"};
    Bound<Image> E_UnlockIcon{*this, "E_IllustratedUnlock/E_UnlockBg/E_UnlockIcon"};
    Bound<Text> E_UnlockText{*this, "E_IllustratedUnlock/E_UnlockText"};
    // Shown, like the image below, until the entry's reward has been taken.
    Bound<Text> E_UnlockNewText{*this, "E_IllustratedUnlock/E_UnlockNewText"};
    Bound<Image> E_UnlockNewImg{*this, "E_IllustratedUnlock/E_UnlockNewImg"};
    Bound<RectTransform> EG_IllustratedLock{*this, "EG_IllustratedLock"};
    Bound<Image> E_LockBg{*this, "EG_IllustratedLock/E_LockBg"};
    // Gets the item's mask sprite, where the unlocked icon gets its normal one.
    Bound<Image> E_LockIcon{*this, "EG_IllustratedLock/E_LockBg/E_LockIcon"};
    Bound<Image> E_Lock{*this, "EG_IllustratedLock/E_LockBg/E_Lock"};
    Bound<Text> E_LockText{*this, "EG_IllustratedLock/E_LockText"};
};

// Created by LoadIllustratedItem after its object has loaded, and disposed of together with the
// rest of the book's List.
struct ESIllustratedItem final : Widget<ESIllustratedItemViewComponent> {
    Ref<Illustrated> data;
};

namespace ESIllustratedItemSystem {

void RegisterUIEvent(ESIllustratedItem& self);
// Expects the entry as its context, and draws nothing when that is not accepted.
void ShowWindow(ESIllustratedItem& self, Entity* context);
void Refresh(ESIllustratedItem& self);
KoVoid Click(ESIllustratedItem& self);

}  // namespace ESIllustratedItemSystem

struct UIIllustratedViewComponent final : PopupView {
    Bound<Image> E_IllustratedBookmark{*this, "Panel/Bg/E_IllustratedBookmark"};
    // The number unlocked over the number of all entries.
    Bound<Text> E_BookmarkText{*this, "Panel/Bg/E_IllustratedBookmark/E_BookmarkText"};
    Bound<engine::ScrollView> E_ScrollView{*this, "Panel/E_ScrollView"};
    // Parent of the loaded items.
    Bound<RectTransform> E_Content{*this, "Panel/E_ScrollView/Viewport/E_Content"};
};

struct UIIllustrated final : Widget<UIIllustratedViewComponent> {
    std::vector<Ref<ESIllustratedItem>> List;  // of the current show
};

namespace UIIllustratedSystem {

void RegisterUIEvent(UIIllustrated& self);
void OnClose(UIIllustrated& self);
// Starts the loads without waiting for them, so the items may appear after it has returned.
void LoadItems(UIIllustrated& self);
KoVoid LoadIllustratedItem(UIIllustrated& self, Handle<SceneObject> parent, Illustrated& entry);
// Gives back each listed object and disposes of its widget.
void ReleaseIllustratedItem(UIIllustrated& self);

}  // namespace UIIllustratedSystem

IAUIEventHandler UIIllustratedEventHandler();

}  // namespace game

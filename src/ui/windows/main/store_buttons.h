// The main screen's ways into the store, and its button that gives gems for an advertisement.
#pragma once

#include "ui/kit/controls.h"

namespace game {

struct GemTradeAdItem;

// Never shown: the player's store button is ESNoAdBtn.
struct ESStoreBtnViewComponent final : BoundView {
    Bound<Button> E_StoreButtonButton{*this, "E_StoreButton"};
    Bound<Image> E_StoreButtonImage{*this, "E_StoreButton"};
    Bound<Image> E_IconImage{*this, "E_StoreButton/E_Icon"};
    Bound<Image> E_RedDotImageImage{*this, "E_StoreButton/E_RedDotImage"};
};
struct ESStoreBtn final : Widget<ESStoreBtnViewComponent> {};

namespace ESStoreBtnSystem {

void RegisterUIEvent(ESStoreBtn& self);
void ShowWindow(ESStoreBtn& self, Entity* context);
void Refresh(ESStoreBtn& self);
void OnStore(ESStoreBtn& self);

}  // namespace ESStoreBtnSystem

struct ESNoAdBtnViewComponent final : BoundView {
    Bound<Button> E_NoAdButtonButton{*this, "E_NoAdButton"};
    Bound<Image> E_NoAdButtonImage{*this, "E_NoAdButton"};
};
struct ESNoAdBtn final : Widget<ESNoAdBtnViewComponent> {};

namespace ESNoAdBtnSystem {

void RegisterUIEvent(ESNoAdBtn& self);
void ShowWindow(ESNoAdBtn& self, Entity* context);
void Refresh(ESNoAdBtn& self);
void OnNoAd(ESNoAdBtn& self);

}  // namespace ESNoAdBtnSystem

struct ESStoreAdGemViewComponent final : BoundView {
    Bound<Button> E_StoreAdGemBtnButton{*this, "E_StoreAdGemBtn"};
    Bound<Image> E_StoreAdGemBtnImage{*this, "E_StoreAdGemBtn"};
    Bound<Image> E_IconImage{*this, "E_StoreAdGemBtn/E_Icon"};
    Bound<Image> E_AdIconImage{*this, "E_StoreAdGemBtn/E_AdIcon"};
};
struct ESStoreAdGem final : Widget<ESStoreAdGemViewComponent> {
    Ref<GemTradeAdItem> data;
};

namespace ESStoreAdGemSystem {

void RegisterUIEvent(ESStoreAdGem& self);
void ShowWindow(ESStoreAdGem& self, Entity* context);
void Refresh(ESStoreAdGem& self);
void OnStoreAdGem(ESStoreAdGem& self);

// After a reward the button stays away for a while, on the device clock. A restart brings it back at once.
KoTask<> StartTimer(ESStoreAdGem& self);
[[nodiscard]] bool HasReappearTimer(const ESStoreAdGem& self);

}  // namespace ESStoreAdGemSystem
}  // namespace game

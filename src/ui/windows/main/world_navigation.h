// The pointer to the next street, and the buttons that go from one world to another.
//
// A switch to a world that is locked, or has no view, is refused and changes nothing.
#pragma once

#include "ui/kit/controls.h"

namespace game {

class TouchMove;

struct ESNewProductionLineUnlockInfoViewComponent final : BoundView {
    Bound<Button> E_NewProductionLineUnlockInfoButtonButton{*this, "E_NewProductionLineUnlockInfoButton"};
    Bound<Image> E_NewProductionLineUnlockInfoButtonImage{*this, "E_NewProductionLineUnlockInfoButton"};
    Bound<Text> E_NewProductionLineUnlockInfoTextText{
        *this, "E_NewProductionLineUnlockInfoButton/E_NewProductionLineUnlockInfoText"};
};
struct ESNewProductionLineUnlockInfo final : Widget<ESNewProductionLineUnlockInfoViewComponent> {};

namespace ESNewProductionLineUnlockInfoSystem {

void RegisterUIEvent(ESNewProductionLineUnlockInfo& self);
void ShowWindow(ESNewProductionLineUnlockInfo& self, Entity* context);
// Shows while the player can buy the next street and is looking elsewhere.
void Refresh(ESNewProductionLineUnlockInfo& self);
void OnNew(ESNewProductionLineUnlockInfo& self);
void Move(TouchMove& pan, Vec3 streetPosition);

}  // namespace ESNewProductionLineUnlockInfoSystem

struct ESPreWorldBtnViewComponent final : BoundView {
    Bound<Button> E_PreWorldButtonButton{*this, "E_PreWorldButton"};
    Bound<Image> E_PreWorldButtonImage{*this, "E_PreWorldButton"};
};
struct ESPreWorldBtn final : Widget<ESPreWorldBtnViewComponent> {};

namespace ESPreWorldBtnSystem {

void RegisterUIEvent(ESPreWorldBtn& self);
void ShowWindow(ESPreWorldBtn& self, Entity* context);
void Refresh(ESPreWorldBtn& self);
void OnPreWorld(ESPreWorldBtn& self);

}  // namespace ESPreWorldBtnSystem

struct ESNextWorldBtnViewComponent final : BoundView {
    Bound<Button> E_NextWorldButtonButton{*this, "E_NextWorldButton"};
    Bound<Image> E_NextWorldButtonImage{*this, "E_NextWorldButton"};
};
struct ESNextWorldBtn final : Widget<ESNextWorldBtnViewComponent> {};

namespace ESNextWorldBtnSystem {

void RegisterUIEvent(ESNextWorldBtn& self);
void ShowWindow(ESNextWorldBtn& self, Entity* context);
void Refresh(ESNextWorldBtn& self);
// After the last world comes the first.
void OnNextWorld(ESNextWorldBtn& self);

}  // namespace ESNextWorldBtnSystem

// Unlocks the next world, and enters it.
struct ESNextNewWorldBtn final : Widget<ESNextWorldBtnViewComponent> {
    bool isShow = false;
};

namespace ESNextNewWorldBtnSystem {

void RegisterUIEvent(ESNextNewWorldBtn& self);
void ShowWindow(ESNextNewWorldBtn& self, Entity* context);
void Refresh(ESNextNewWorldBtn& self);
// Hides only what Refresh has shown.
void Stop(ESNextNewWorldBtn& self);
void OnNexNewtWorld(ESNextNewWorldBtn& self);

}  // namespace ESNextNewWorldBtnSystem
}  // namespace game

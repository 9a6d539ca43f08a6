/*
 * Leads the player to the next street by moving the camera, and from world to world by swapping
 * the current world and its view. The three world buttons differ in how they find their target and
 * when they show, but all leave the change itself to SwitchWorld. Visibility is worked out only in
 * the Refresh methods, so it is as fresh as their last call, and the tap handlers look up their
 * target again.
 */
#include "ui/windows/main/world_navigation.h"

#include "client/camera_view.h"
#include "config/rows/world.h"
#include "engine/draw/camera.h"
#include "model/world/production_line.h"
#include "model/world/world_component.h"
#include "view/production_line_view.h"
#include "view/world_view.h"

namespace game {
namespace {

// World units. The distance includes the camera's own from the ground.
constexpr float kStreetInSightDistance = 23;
constexpr float kLookAboveStreet = 5;

WorldComponent& WorldsOf(const Entity& any) { return any.DomainScene().Require<WorldComponent>(); }

// Null when the current world has no production lines, or when GetNextUnlockChild finds none.
Ref<ProductionLine> NextLineOf(const Entity& any) {
    const auto* lines = CurrentWorldOf(any)->GetComponent<ProductionLineComponent>();
    return lines ? ProductionLineComponentSystem::GetNextUnlockChild(*lines) : nullptr;
}

// Null for a null line, and for one that has no view yet, so callers can pass on NextLineOf
// unchecked.
Handle<SceneObject> StreetOf(Ref<ProductionLine> line) {
    const auto* view = line ? line->GetComponent<ProductionLineView>() : nullptr;
    return view ? view->templateObjTransform : nullptr;
}

bool HasView(Ref<World> world) { return world && world->GetComponent<WorldView>(); }

// The target must be the world that makeCurrent will choose, because the checks and the view to
// show are taken from the target alone. Both refusals come before the first change, so a refused
// switch leaves the old view on screen.
void SwitchWorld(WorldComponent& worlds, Ref<World> target, void (*makeCurrent)(WorldComponent&)) {
    if (!HasView(target) || !WorldSystem::IsUnlock(*target)) return;
    // The old view is looked up through the current world, so this has to happen before
    // makeCurrent.
    if (WorldView* left = CurrentWorldViewOf(worlds)) WorldViewSystem::Hide(*left);
    makeCurrent(worlds);
    WorldViewSystem::Show(target->Require<WorldView>());
}

}  // namespace

namespace ESNewProductionLineUnlockInfoSystem {

void RegisterUIEvent(ESNewProductionLineUnlockInfo& self) {
    self.View().E_NewProductionLineUnlockInfoButtonButton->onClick.Add(Calling(OnNew, self));
}

void ShowWindow(ESNewProductionLineUnlockInfo& self, Entity*) { Refresh(self); }

void Refresh(ESNewProductionLineUnlockInfo& self) {
    const auto& pointer = self.View().E_NewProductionLineUnlockInfoButtonButton;
    const Ref<ProductionLine> line = NextLineOf(self);
    if (!line || !ProductionLineSystem::CanUnlock(*line)) return pointer.SetActive(false);

    // Without a street object there is no distance to measure, and the pointer keeps the state it
    // had.
    if (const Handle<SceneObject> street = StreetOf(line)) {
        const Vec3 camera = self.DomainScene().Require<CameraViewComponent>().mainCamera->Object().Position();
        // This is a straight line through space. With the camera 20 above the street, one 15 to
        // the side is 25 away and gets the pointer, while one 10 to the side is about 22.4 away
        // and does not.
        pointer.SetActive(Length(street->Position() - camera) > kStreetInSightDistance);
    }
}

void OnNew(ESNewProductionLineUnlockInfo& self) {
    self.View().E_NewProductionLineUnlockInfoButtonButton.SetActive(false);
    if (const Handle<SceneObject> street = StreetOf(NextLineOf(self))) Move(CameraPan(self), street->Position());
}

// Only the height is used: a street at y = 12 pans the camera to 17.
void Move(TouchMove& pan, Vec3 streetPosition) { pan.PanToHeight(streetPosition.y + kLookAboveStreet); }

}  // namespace ESNewProductionLineUnlockInfoSystem

namespace ESPreWorldBtnSystem {

void RegisterUIEvent(ESPreWorldBtn& self) {
    self.View().E_PreWorldButtonButton->onClick.Add(Calling(OnPreWorld, self));
}

void ShowWindow(ESPreWorldBtn& self, Entity*) { Refresh(self); }

void Refresh(ESPreWorldBtn& self) {
    const Ref<World> previous = WorldComponentSystem::GetCurrentPre(WorldsOf(self));
    self.View().E_PreWorldButtonButton.SetActive(previous && WorldSystem::IsUnlock(*previous));
}

void OnPreWorld(ESPreWorldBtn& self) {
    WorldComponent& worlds = WorldsOf(self);
    SwitchWorld(worlds, WorldComponentSystem::GetCurrentPre(worlds), WorldComponentSystem::SetPreAsCurrent);
}

}  // namespace ESPreWorldBtnSystem

namespace ESNextWorldBtnSystem {

void RegisterUIEvent(ESNextWorldBtn& self) {
    self.View().E_NextWorldButtonButton->onClick.Add(Calling(OnNextWorld, self));
}

void ShowWindow(ESNextWorldBtn& self, Entity*) { Refresh(self); }

void Refresh(ESNextWorldBtn& self) {
    // Looks at the current world's progress only; whether the target is unlocked is checked at the
    // tap, by SwitchWorld.
    self.View().E_NextWorldButtonButton.SetActive(WorldSystem::IsProgressMax(*CurrentWorldOf(self)));
}

void OnNextWorld(ESNextWorldBtn& self) {
    WorldComponent& worlds = WorldsOf(self);
    const Ref<World> next = WorldComponentSystem::GetCurrentNext(worlds);
    // The fallback serves the checks and the view to show. SetNextAsCurrent finds its world by
    // itself, so the two must agree on where the last world leads.
    SwitchWorld(worlds, next ? next : WorldComponentSystem::GetFirstChild(worlds),
                WorldComponentSystem::SetNextAsCurrent);
}

}  // namespace ESNextWorldBtnSystem

namespace ESNextNewWorldBtnSystem {

void RegisterUIEvent(ESNextNewWorldBtn& self) {
    self.View().E_NextWorldButtonButton->onClick.Add(Calling(OnNexNewtWorld, self));
}

void ShowWindow(ESNextNewWorldBtn& self, Entity*) { Refresh(self); }

void Refresh(ESNextNewWorldBtn& self) {
    // Takes back the last showing first, so that a button whose conditions no longer hold goes
    // away without a branch of its own.
    Stop(self);
    const Ref<World> next = WorldComponentSystem::GetCurrentNext(WorldsOf(self));
    if (!next) return self.SetRootActive(false);
    if (WorldSystem::IsProgressMax(*CurrentWorldOf(self)) && !WorldSystem::IsUnlock(*next)) {
        self.isShow = true;
        self.SetRootActive(true);
    }
}

void Stop(ESNextNewWorldBtn& self) {
    // The flag is cleared as it is read, so a second call in a row does nothing.
    if (std::exchange(self.isShow, false)) self.SetRootActive(false);
}

void OnNexNewtWorld(ESNextNewWorldBtn& self) {
    WorldComponent& worlds = WorldsOf(self);
    const Ref<World> next = WorldComponentSystem::GetCurrentNext(worlds);
    // Checked before the unlock, so that a world that could not be entered is not unlocked either.
    if (!HasView(next)) return;
    // SwitchWorld refuses a locked world, so the unlock has to come first.
    WorldComponentSystem::UnlockChild(worlds, CurrentWorldOf(self)->DocData().NextId);
    SwitchWorld(worlds, next, WorldComponentSystem::SetNextAsCurrent);
}

}  // namespace ESNextNewWorldBtnSystem
}  // namespace game

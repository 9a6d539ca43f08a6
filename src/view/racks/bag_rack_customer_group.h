// The racks' customers: one always waits at the spawn point, and sets off once the racks hold as much as it wants.
#pragma once

#include <deque>
#include <vector>

#include "core/entity/entity.h"
#include "core/tasks/ko_cancellation_token.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace game {

struct BagRackCustomerComponentView;

// A component of the rack container. The customers are its children.
struct BagRackCustomerGroupComponentView final : Entity {
    void Destroy();

    bool isStart = false;
    bool canStartNextCustomer = false;  // false during the pause after each start
    Handle<SceneObject> customerPoint;
    Handle<SceneObject> customPayPoint;
    Handle<SceneObject> customExitPoint;
    std::deque<Ref<BagRackCustomerComponentView>> customerViewComponents;      // those that wait to start
    std::vector<Ref<BagRackCustomerComponentView>> customerViewComponentList;  // all of them
    KoCancellationToken cancellationToken1;                                    // the pause
};

namespace WeaponRackCustomerGroupViewComponentSystem {

void Load(BagRackCustomerGroupComponentView& self, Handle<SceneObject> parent);
KoVoid Start(BagRackCustomerGroupComponentView& self);
// Stops the group and disposes its customers.
void Clear(BagRackCustomerGroupComponentView& self);

KoTask<> LoadNextCustomer(BagRackCustomerGroupComponentView& self);
// Runs whenever an item has landed on a rack, and at no other time.
KoVoid CheckNextCustomerStart(BagRackCustomerGroupComponentView& self);
void StartNextCustomer(BagRackCustomerGroupComponentView& self);
// Only forgets the customer.
void RemoveChild(BagRackCustomerGroupComponentView& self, BagRackCustomerComponentView& customer);

}  // namespace WeaponRackCustomerGroupViewComponentSystem
}  // namespace game

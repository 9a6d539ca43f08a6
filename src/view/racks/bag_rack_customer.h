// A customer of the racks: takes an item from one place after another, pays at the cashier and leaves.
#pragma once

#include <string_view>
#include <vector>

#include "core/entity/entity.h"
#include "core/tasks/ko_cancellation_token.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace engine {
struct SkeletonData;
}

namespace game {

struct DocPeople;
struct Item;

// A child of the customer group. The items that it has taken are its children.
struct BagRackCustomerComponentView final : Entity {
    void Destroy();

    [[nodiscard]] const DocPeople& DocData() const;
    // The names of its animations.
    [[nodiscard]] static std::string_view TakeThingWalk();
    [[nodiscard]] static std::string_view Walk();
    [[nodiscard]] static std::string_view Idle();

    int configId = 0;
    Handle<SceneObject> templateObjTransform;
    Handle<SceneObject> itemPlacePoint;
    const engine::SkeletonData* backSkeletonDataAsset = nullptr;
    const engine::SkeletonData* frontSkeletonDataAsset = nullptr;

    int wantedCountRangeMin = 0;
    int wantedCountRangeMax = 0;
    int wantedCount = 0;  // still to take
    std::vector<Ref<Item>> itemList;
    double saleValue = 0;  // owed
    int saleCount = 0;     // not yet counted at the cashier

    KoCancellationToken cancellationToken1;  // the walk
    KoCancellationToken cancellationToken2;  // the income text
    KoCancellationToken cancellationToken3;  // the coin's flight
    KoCancellationToken cancellationToken4;  // the pause at the cashier
};

namespace BagRackCustomerComponentViewSystem {

KoTask<> Load(BagRackCustomerComponentView& self, Handle<SceneObject> parent);
void RefreshWantedCountRange(BagRackCustomerComponentView& self);

// The whole visit, at the end of which the customer is disposed.
KoTask<> StartBuy(BagRackCustomerComponentView& self);
KoVoid AddItemToPlace(BagRackCustomerComponentView& self, Ref<Item> item);
KoTask<> MoveToPay(BagRackCustomerComponentView& self);
KoTask<> MoveToExit(BagRackCustomerComponentView& self);

KoTask<> ShowIncomeText(BagRackCustomerComponentView& self, double value);
// Throws a coin to the cashier. The world has the money only when it has landed.
KoTask<> ShowIncomeMoney(BagRackCustomerComponentView& self, double value);

KoTask<> MoveTo(BagRackCustomerComponentView& self, Vec3 end, bool facingBack);
KoTask<> MoveToWithSpeed(BagRackCustomerComponentView& self, Vec3 end, float speed, bool facingBack);
// Whether the pay point lies between the customer and `end`.
[[nodiscard]] bool NeedGoAround(const BagRackCustomerComponentView& self, Vec3 end);

void PlayWalkTakeThing(const BagRackCustomerComponentView& self);
void PlayWalk(const BagRackCustomerComponentView& self);
void PlayBack(const BagRackCustomerComponentView& self);
void PlayAnim(const BagRackCustomerComponentView& self, std::string_view name);
void SetAnimSpeed(const BagRackCustomerComponentView& self, float speed);

// A carried item is drawn by the skeleton, and its own body is hidden.
void SetItems(const BagRackCustomerComponentView& self);
void ClearItems(const BagRackCustomerComponentView& self);
void ActiveItems(const BagRackCustomerComponentView& self);

}  // namespace BagRackCustomerComponentViewSystem
}  // namespace game

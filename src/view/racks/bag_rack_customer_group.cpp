/*
 * Feeds customers to the racks one after another. Start loads a customer that waits at the spawn
 * point. CheckNextCustomerStart sends the first in the queue off when the stock covers its wish,
 * loads a successor and then pauses. The deque holds those still waiting, the vector also those on
 * their way, and no customer is loaded or started while isStart is false.
 */
#include "view/racks/bag_rack_customer_group.h"

#include "config/config.h"
#include "core/time/time_scale_component.h"
#include "view/racks/bag_rack_customer.h"
#include "view/racks/bag_rack_view.h"
#include "view/view_parts.h"

namespace game {
namespace {

constexpr const char* kSpawnPoint = "人群/客人出现位置";
constexpr const char* kPayPoint = "人群/客人付钱位置";
constexpr const char* kExitPoint = "人群/客人退出位置";

}  // namespace

void BagRackCustomerGroupComponentView::Destroy() {
    cancellationToken1.Cancel();
    customerViewComponents.clear();
}

namespace WeaponRackCustomerGroupViewComponentSystem {

void Load(BagRackCustomerGroupComponentView& self, Handle<SceneObject> parent) {
    self.customerPoint = RequireChild(*parent, kSpawnPoint);
    self.customPayPoint = RequireChild(*parent, kPayPoint);
    self.customExitPoint = RequireChild(*parent, kExitPoint);
    self.canStartNextCustomer = true;
}

KoVoid Start(BagRackCustomerGroupComponentView& self) {
    self.isStart = true;
    co_await LoadNextCustomer(self);
}

void Clear(BagRackCustomerGroupComponentView& self) {
    self.isStart = false;
    self.customerViewComponents.clear();
    // The list is moved out first, so nothing that a disposal sets off can change the one being
    // walked.
    for (const auto& customer : std::exchange(self.customerViewComponentList, {})) {
        if (customer) customer->Dispose();
    }
    self.cancellationToken1.Cancel();
}

KoTask<> LoadNextCustomer(BagRackCustomerGroupComponentView& self) {
    if (!self.isStart) co_return;
    auto& customer = self.AddChild<BagRackCustomerComponentView>();
    co_await BagRackCustomerComponentViewSystem::Load(customer, self.customerPoint);
    // Queued only once loaded, as CheckNextCustomerStart reads wantedCount, which Load sets.
    self.customerViewComponents.emplace_back(customer);
    self.customerViewComponentList.emplace_back(customer);
}

KoVoid CheckNextCustomerStart(BagRackCustomerGroupComponentView& self) {
    if (self.IsDisposed() || !self.isStart || !self.canStartNextCustomer || self.customerViewComponents.empty()) {
        co_return;
    }
    const auto& racks = self.RequireParent<BagRackComponentViewComponent>();
    const int stock = WeaponRackComponentViewComponentSystem::GetTotalItemCount(racks);
    // The stock is that of all racks together: with 2 items a customer that wants 3 stays, and the
    // third landing sends it off. Items that earlier customers are still walking to are counted
    // too.
    if (stock < self.customerViewComponents.front()->wantedCount) co_return;

    StartNextCustomer(self);
    co_await LoadNextCustomer(self);

    // A landing during the pause is turned away and not remembered, so the next start needs
    // another landing after it.
    self.canStartNextCustomer = false;
    self.cancellationToken1 = KoCancellationToken::Create();
    co_await WaitScaled(ToMilliseconds(Config().TbCommonConfig.CustomerSpawnDuration), self.cancellationToken1);
    self.canStartNextCustomer = true;
}

void StartNextCustomer(BagRackCustomerGroupComponentView& self) {
    if (!self.isStart || self.customerViewComponents.empty()) return;
    BagRackCustomerComponentView& customer = *self.customerViewComponents.front();
    self.customerViewComponents.pop_front();
    BagRackCustomerComponentViewSystem::PlayBack(customer);
    BagRackCustomerComponentViewSystem::StartBuy(customer).Coroutine();
}

void RemoveChild(BagRackCustomerGroupComponentView& self, BagRackCustomerComponentView& customer) {
    if (self.isStart) std::erase(self.customerViewComponentList, Ref<BagRackCustomerComponentView>(customer));
}

}  // namespace WeaponRackCustomerGroupViewComponentSystem
}  // namespace game

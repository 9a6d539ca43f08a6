/*
 * Lets the player put an offered item in place of the one that a producer's production list holds.
 * ShowWindow copies the producer and the item id out of the context, and Refresh then shows either
 * the free button or the ad button. Both end in Accept, which replaces, disposes the offered item
 * and closes; the close button counts a declined offer instead. OnClose serves both ways out.
 */
#include "ui/windows/replace_item/ui_replace_item.h"

#include "client/rich_text_helper.h"
#include "config/config.h"
#include "config/text_keys.h"
#include "core/assets/asset_management_helper.h"
#include "features/ads/ad_component.h"
#include "features/ads/ad_view.h"
#include "model/world/item.h"
#include "model/world/producer.h"
#include "model/world/production_list.h"
#include "view/racks/mine_car_view.h"

namespace game {
namespace UIReplaceItemSystem {
namespace {

// Only fills in the offer text; nothing here calculates with it.
constexpr int kPromisedPercent = 20;

ProductionListComponent& MenuOf(const UIReplaceItem& self) { return self.producer->Require<ProductionListComponent>(); }

const std::string& PictureOf(int itemId) { return Config().TbItem.Get(itemId).SpritePath; }

// The free and the ad way differ only in the replace function. It works on the copied itemId, so
// the swap still happens when data is already gone, and just the disposal is skipped.
void Accept(UIReplaceItem& self, void (*replace)(ProductionListComponent&, int itemId)) {
    replace(MenuOf(self), self.itemId);
    if (self.data) self.data->Dispose();
    OnClose(self);
}

}  // namespace

void RegisterUIEvent(UIReplaceItem& self) {
    const auto& view = self.View();
    ESCloseBtn1System::AddListener(*view.ESCloseBtn1, Calling(OnCloseBtn, self));
    ESAdBtnSystem::AddListener(*view.ESAdBtn, Calling(OnGetAdReward, self));
    ESGetBtnSystem::AddListener(*view.ESGetBtn, Calling(OnGetReward, self));
}

void ShowWindow(UIReplaceItem& self, Entity* context) {
    // If no context is taken, producer and itemId stay as they were and nothing is redrawn.
    if (!TakeContext(self.data, context)) return;
    self.producer = self.data->parentProducer;
    self.itemId = self.data->configId;
    Refresh(self);
}

void Refresh(UIReplaceItem& self) {
    const auto& view = self.View();
    // Exactly one of the two buttons shows: the free one as long as this list has never replaced
    // its item, otherwise the ad.
    const bool isFree = ProductionListComponentSystem::IsNeverReplace(MenuOf(self));
    ESAdBtnSystem::SetActive(*view.ESAdBtn, !isFree);
    ESGetBtnSystem::SetActive(*view.ESGetBtn, isFree);
    RichTextHelper::SetTextL10N(view.E_DescText, TextKey::kRareItemOffer, {kPromisedPercent});
    RefreshItem(self);
}

void RefreshItem(UIReplaceItem& self) {
    UIWidgetHelper::SetSprite(*self.View().E_ItemImage, PictureOf(MenuOf(self).itemId));
    UIWidgetHelper::SetSprite(*self.View().E_ReplaceItemImage, PictureOf(self.itemId));
}

void ReleaseAsset(UIReplaceItem& self) {
    AssetManagementHelper::Release(self.DomainScene(), PictureOf(MenuOf(self).itemId));
    AssetManagementHelper::Release(self.DomainScene(), PictureOf(self.itemId));
}

void OnGetReward(UIReplaceItem& self) { Accept(self, ProductionListComponentSystem::Replace); }

void OnGetAdReward(UIReplaceItem& self) {
    ShowRewardedAd(self, Config().TbAdEventConfig.ProductionLineAvailableAdSkipReward,
                   [&self] { Accept(self, ProductionListComponentSystem::AdReplace); });
}

void OnCloseBtn(UIReplaceItem& self) {
    // Only this way out counts as declining, because Accept goes straight to OnClose.
    CountDeclinedOffer(self);
    OnClose(self);
}

void OnClose(UIReplaceItem& self) {
    MineCarRemove(self);
    Windows().HideWindow<UIReplaceItem>();
}

void MineCarRemove(UIReplaceItem& self) {
    // The item's parent tells whether it rides on a cart. With no item left, or another kind of
    // parent, there is nothing to remove.
    const auto* cart = self.data ? self.data->GetParent<MineCarViewComponent>() : nullptr;
    if (!cart) return;
    MineCarComponentViewComponentSystem::RemoveACarWithItem(cart->RequireParent<MineCarComponentViewComponent>(),
                                                            cart->InstanceId());
}

}  // namespace UIReplaceItemSystem

IAUIEventHandler UIReplaceItemEventHandler() {
    return WindowHandler<UIReplaceItem>{.registerUIEvent = UIReplaceItemSystem::RegisterUIEvent,
                                        .show = UIReplaceItemSystem::ShowWindow};
}

}  // namespace game

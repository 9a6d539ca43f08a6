/*
 * Offers a boost for a few chosen producers in return for an advertisement. ShowWindow lets the
 * boost choose them first, because Refresh draws the pictures from that choice. Watching the
 * advertisement ends in ClaimAdReward, closing the window in StartNewOne, and both then hide it.
 * ChosenItem turns a picture's index into a dish, looked up afresh each time.
 */
#include "ui/windows/side_bar_selective_feature/ui_side_bar_selective_feature.h"

#include "client/rich_text_helper.h"
#include "config/config.h"
#include "config/text_keys.h"
#include "core/assets/asset_management_helper.h"
#include "features/ads/ad_component.h"
#include "features/ads/ad_view.h"
#include "features/boosts/side_bar_selective_feature.h"
#include "model/world/producer.h"
#include "model/world/production_list.h"

namespace game {
namespace UISideBarSelectiveFeatureSystem {
namespace {

// Null when fewer producers were drawn, or that one is no longer bought.
const DocItem* ChosenItem(const SideBarSelectiveFeature& boost, std::size_t index) {
    // With two producers drawn, indexes 0 and 1 pass and index 2 gives null, which makes
    // LoadImages hide the third picture.
    if (index >= boost.selectedProducerInfos.size()) return nullptr;
    const auto producer =
        SideBarSelectiveFeatureSystem::GetProducerFromInfo(boost, *boost.selectedProducerInfos[index]);
    // A producer without a production list has no dish to show either, so it is treated like a
    // missing one.
    const auto* list = producer ? producer->GetComponent<ProductionListComponent>() : nullptr;
    return list ? &Config().TbItem.Get(list->itemId) : nullptr;
}

// The reward is claimed here and not at the tap, so the tap alone grants nothing.
void OnAdWatched(UISideBarSelectiveFeature& self) {
    SideBarSelectiveFeatureSystem::ClaimAdReward(*self.data);
    OnClose(self);
}

}  // namespace

void RegisterUIEvent(UISideBarSelectiveFeature& self) {
    auto& view = self.View();
    ESCloseBtn1System::RegisterUIEvent(*view.ESCloseBtn1);
    ESAdBtnSystem::AddListener(*view.ESAdBtn, Calling(OnGetAdReward, self));
    ESCloseBtn1System::AddListener(*view.ESCloseBtn1, Calling(OnNoThanks, self));
    // The position in this list is the index given to ChosenItem: the first image shows the first
    // drawn producer. LoadImages goes through this list, so a new picture must be added here to be
    // filled or hidden.
    self.images = {view.E_CrazyBagItem1Image, view.E_CrazyBagItem2Image, view.E_CrazyBagItem3Image};
}

void ShowWindow(UISideBarSelectiveFeature& self, Entity* context) {
    // Without a boost nothing is chosen or drawn, as all that follows dereferences data.
    if (!TakeContext(self.data, context)) return;
    ESCloseBtn1System::ShowWindow(*self.View().ESCloseBtn1, &WindowOf(self));
    SideBarSelectiveFeatureSystem::ChooseItems(*self.data);
    Refresh(self);
}

void Refresh(UISideBarSelectiveFeature& self) {
    auto& view = self.View();
    const DocSideBarSelectiveFeature& row = self.data->DocData();
    LoadImages(self);
    RichTextHelper::SetTextL10N(view.ESTimeImg->View().ESTimeText->View().E_TimeTextText,
                                TextKey::kSelectiveBoostDuration,
                                {SideBarSelectiveFeatureSystem::GetActionDuration(*self.data)});
    view.Describe(row.SpritePath, row.UITitle, row.UIDesc);
}

void LoadImages(UISideBarSelectiveFeature& self) {
    for (std::size_t i = 0; i < self.images.size(); ++i) {
        const DocItem* item = ChosenItem(*self.data, i);
        // Set both ways, so a picture hidden at one opening comes back at the next if there is a
        // producer for it again.
        BehaviourExtension::SetActive(self.images[i], item != nullptr);
        if (item) UIWidgetHelper::SetSprite(*self.images[i], item->SpritePath);
    }
}

void UnloadImage(UISideBarSelectiveFeature& self) {
    for (std::size_t i = 0; i < self.images.size(); ++i) {
        const DocItem* item = ChosenItem(*self.data, i);
        if (item) AssetManagementHelper::Release(self.DomainScene(), item->SpritePath);
        self.images[i]->sprite = nullptr;
    }
}

void OnGetAdReward(UISideBarSelectiveFeature& self) {
    // The event comes from the boost itself and not from the shared advertisement config, so it
    // can differ between boosts.
    ShowRewardedAd(self, self.data->adRewardEvent, Calling(OnAdWatched, self));
}

// A refusal is counted and the boost moves on through StartNewOne. The advertisement's path does
// neither from this window.
void OnNoThanks(UISideBarSelectiveFeature& self) {
    CountDeclinedOffer(self);
    SideBarSelectiveFeatureSystem::StartNewOne(*self.data);
    OnClose(self);
}

// Only hides the window. It neither claims nor declines, so the caller has to settle the boost
// first.
void OnClose(UISideBarSelectiveFeature& /*self*/) { Windows().HideWindow<UISideBarSelectiveFeature>(); }

}  // namespace UISideBarSelectiveFeatureSystem

IAUIEventHandler UISideBarSelectiveFeatureEventHandler() {
    return WindowHandler<UISideBarSelectiveFeature>{.registerUIEvent = UISideBarSelectiveFeatureSystem::RegisterUIEvent,
                                                    .show = UISideBarSelectiveFeatureSystem::ShowWindow};
}

}  // namespace game

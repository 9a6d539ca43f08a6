// Offers a boost for three trucks drawn at random, for an advertisement. Closing it declines.
#pragma once

#include <vector>

#include "ui/kit/popup.h"
#include "ui/kit/widgets/ad_buttons.h"
#include "ui/kit/widgets/time_img.h"

namespace game {

struct SideBarSelectiveFeature;

struct UISideBarSelectiveFeatureViewComponent final : OfferView {
    Bound<Image> E_CrazyBagItem1Image{*this, "Panel/ItemBg/CrazyProductionItem/Bg/E_CrazyBagItem1"};
    Bound<Image> E_CrazyBagItem2Image{*this, "Panel/ItemBg/CrazyProductionItem/Bg/E_CrazyBagItem2"};
    Bound<Image> E_CrazyBagItem3Image{*this, "Panel/ItemBg/CrazyProductionItem/Bg/E_CrazyBagItem3"};
    Nested<game::ESTimeImg> ESTimeImg{*this, "Panel/ES_TimeImg"};
    Nested<game::ESAdBtn> ESAdBtn{*this, "Panel/ES_AdBtn"};
};

struct UISideBarSelectiveFeature final : Widget<UISideBarSelectiveFeatureViewComponent> {
    std::vector<Handle<Image>> images;
    Ref<SideBarSelectiveFeature> data;
};

namespace UISideBarSelectiveFeatureSystem {

void RegisterUIEvent(UISideBarSelectiveFeature& self);
void ShowWindow(UISideBarSelectiveFeature& self, Entity* context);
void Refresh(UISideBarSelectiveFeature& self);
// Shows what the chosen producers make now, and hides the pictures that are left over.
void LoadImages(UISideBarSelectiveFeature& self);
void UnloadImage(UISideBarSelectiveFeature& self);
void OnGetAdReward(UISideBarSelectiveFeature& self);
void OnNoThanks(UISideBarSelectiveFeature& self);
void OnClose(UISideBarSelectiveFeature& self);

}  // namespace UISideBarSelectiveFeatureSystem

IAUIEventHandler UISideBarSelectiveFeatureEventHandler();

}  // namespace game

// The popup that confirms what the store has just granted.
#pragma once

#include <string>
#include <vector>

#include "ui/kit/widgets/close_buttons.h"
#include "ui/kit/window.h"

namespace game {

// The popup's context. It stays with its parent after the popup is hidden.
struct UIRewardImportData final : Entity {
    std::string MainImage;  // a sprite's key; empty keeps the picture that is there
    std::string Desc;       // shown as it is, not looked up
};

namespace UIRewardImportDataFactory {

inline UIRewardImportData& New(Entity& parent) { return parent.AddChild<UIRewardImportData>(); }

}  // namespace UIRewardImportDataFactory

// Sent through the scene's ObjectWait at every hide.
struct Wait_UIRewardHide {
    int Error = 0;
};

struct UIRewardViewComponent final : WindowView {
    Bound<Image> E_BgImage{*this, "E_Bg"};
    Bound<RectTransform> EG_BigImageRootRectTransform{*this, "E_Bg/EG_BigImageRoot"};
    Bound<Image> E_GlowImageImage{*this, "E_Bg/EG_BigImageRoot/E_GlowImage"};
    Bound<Image> E_MainImageImage{*this, "E_Bg/EG_BigImageRoot/E_MainImage"};
    Bound<RectTransform> EG_RewardGroupRectTransform{*this, "E_Bg/Group/EG_RewardGroup"};
    Bound<Text> E_DescTextText{*this, "E_Bg/Group/E_DescText"};
    Nested<game::ESCloseBtn2> ESCloseBtn2{*this, "E_Bg/ES_CloseBtn2"};
};

struct UIReward final : Widget<UIRewardViewComponent> {
    Ref<UIRewardImportData> importData;
    std::vector<Ref<Entity>> esRewardItemList;  // disposed by the hide
};

namespace UIRewardSystem {

void RegisterUIEvent(UIReward& self);
void ShowWindow(UIReward& self, Entity* context);
void HideWindow(UIReward& self);

}  // namespace UIRewardSystem

IAUIEventHandler UIRewardEventHandler();

}  // namespace game

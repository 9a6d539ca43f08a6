// A new truck's dish is picked from face-down cards. One is turned for free, and each further one for an advertisement.
#pragma once

#include <vector>

#include "ui/kit/widgets/action_buttons.h"
#include "ui/kit/widgets/ad_buttons.h"
#include "ui/kit/window.h"
#include "ui/windows/new_producer_choose_item/es_producer_choose_item.h"

namespace game {

struct UINewProducerChooseItemViewComponent final : WindowView {
    Bound<Image> E_BlackBGImage{*this, "E_BlackBG"};
    Bound<Text> E_TitleText{*this, "Panel/Bg/TitleBg/E_Title"};
    Bound<SceneObject> EG_Choosing{*this, "Panel/Bg/EG_Choosing"};
    Bound<SceneObject> EG_Chosen{*this, "Panel/Bg/EG_Chosen"};
    Bound<SceneObject> EG_ChosenItemRoot{*this, "Panel/Bg/EG_Chosen/EG_ChosenItemRoot"};
    Bound<SceneObject> EG_OtherItemRoot{*this, "Panel/Bg/EG_Chosen/EG_OtherItemRoot"};
    Nested<game::ESGetBtn> ESGetBtn{*this, "Panel/Bg/EG_Chosen/ES_GetBtn"};
    Nested<ESAdBtn> ESProducerItemRechooseAdBtn{*this, "Panel/Bg/EG_Chosen/ES_ProducerItemRechooseAdBtn"};
    Bound<Image> E_DisableChoseImage{*this, "Panel/Bg/E_DisableChose"};
};

struct UINewProducerChooseItem final : Widget<UINewProducerChooseItemViewComponent> {
    Ref<Producer> data;
    std::vector<Ref<ESProducerChooseItem>> esProducerChooseItemList;
    Ref<ESProducerChooseItem> currentChosenItem;
    int choseTimes = 0;                            // cards turned since the show
    std::vector<float> tempItemPriceIncreaseList;  // the increases not yet drawn
};

namespace UINewProducerChooseItemSystem {

void RegisterUIEvent(UINewProducerChooseItem& self);
KoTask<> ShowWindowAsync(UINewProducerChooseItem& self, Entity* context);
KoTask<Ref<ESProducerChooseItem>> LoadProducerItemForChoose(UINewProducerChooseItem& self, Handle<SceneObject> parent,
                                                            ProduceChooseItemInfo info);
void HideWindow(UINewProducerChooseItem& self);

// The cards lie in a row, and a face-down one can be turned.
void ShowAsChoosing(UINewProducerChooseItem& self);
// The chosen card stands above the others, of which the face-down ones show the increases still to be drawn.
void ShowAsAfterChoosing(UINewProducerChooseItem& self, ESProducerChooseItem& chosen);
// Switches the blocker that covers the cards during a reveal.
void SetButtonDisable(UINewProducerChooseItem& self, bool disabled);
[[nodiscard]] bool IsRevealing(const UINewProducerChooseItem& self);

// A card that was turned earlier changes places with the chosen one.
void ReplaceItem(UINewProducerChooseItem& self, ESProducerChooseItem& card);
void OnProducerItemReselect(UINewProducerChooseItem& self);
void OnGet(UINewProducerChooseItem& self);

}  // namespace UINewProducerChooseItemSystem

IAUIEventHandler UINewProducerChooseItemEventHandler();

}  // namespace game

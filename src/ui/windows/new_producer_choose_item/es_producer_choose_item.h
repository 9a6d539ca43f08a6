// One card of a new truck's dish choice.
#pragma once

#include <cstddef>

#include "model/world/production_list.h"
#include "ui/kit/controls.h"

namespace engine {
class Animator;
}

namespace game {

struct Producer;
struct UINewProducerChooseItem;

// The states of a card's animator.
namespace CardState {
inline constexpr const char* kFaceDown = "抽卡初始状态";
inline constexpr const char* kReveal = "抽卡动画";
inline constexpr const char* kFaceUp = "抽完卡状态";
inline constexpr const char* kPassedOver = "抽完卡初始状态";  // face down beside the chosen card
}  // namespace CardState

struct ESProducerChooseItemViewComponent final : BoundView {
    Bound<Button> E_QuestionMarkButtonButton{*this, "Bg/E_QuestionMarkButton"};
    Bound<Image> E_QuestionMarkButtonImage{*this, "Bg/E_QuestionMarkButton"};
    Bound<Image> E_QuestionMarkImage{*this, "Bg/E_QuestionMarkButton/E_QuestionMark"};
    Bound<Button> E_ChosenBtnButton{*this, "Bg/E_ChosenBtn"};
    Bound<Image> E_ChosenBtnImage{*this, "Bg/E_ChosenBtn"};
    Bound<Text> E_ItemPriceIncreaseTextText{*this, "Bg/E_ChosenBtn/E_ItemPriceIncreaseText"};
    Bound<RectTransform> EG_ItemRootRectTransform{*this, "Bg/EG_ItemRoot"};
    Bound<Image> E_ItemImageImage{*this, "Bg/EG_ItemRoot/E_ItemImage"};
};

struct ESProducerChooseItem final : Widget<ESProducerChooseItemViewComponent> {
    Ref<UINewProducerChooseItem> data;
    Ref<Producer> producer;
    ProduceChooseItemInfo produceChooseItemInfo;
    bool isOpened = false;
    bool atChoosing = true;  // a tap may turn it over
    Handle<engine::Animator> Animator;
};

namespace ESProducerChooseItemSystem {

void RegisterUIEvent(ESProducerChooseItem& self);
void ShowWindow(ESProducerChooseItem& self, Entity* context);
void Refresh(ESProducerChooseItem& self, const ProduceChooseItemInfo& info);

void ShowAsChoosing(ESProducerChooseItem& self);
void ShowAsAfterChoosing(ESProducerChooseItem& self);
// Only the text: the card's own increase is drawn when it is turned.
void SetAfterChoosingOtherItemTempPriceIncrease(ESProducerChooseItem& self, float increase);

// Turns the card over, which puts its dish on the truck's menu.
KoVoid OnQuestionMark(ESProducerChooseItem& self);
void OnChoose(ESProducerChooseItem& self);

// Which of the increases that are left a roll of 0 to 99 takes, when `choseTimes` cards have been turned before.
[[nodiscard]] std::size_t PriceIncreaseIndex(int choseTimes, int roll);
// Takes one of the window's increases for this card: the last if the list is too short, and 0 if it is empty.
void SetItemPriceIncrease(ESProducerChooseItem& self);

}  // namespace ESProducerChooseItemSystem
}  // namespace game

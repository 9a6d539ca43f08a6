// Which of the buttons that share one place on a panel is showing.
#pragma once

namespace game {

struct ESAdBtn;
struct ESCanNotUnlockBtn;
struct ESGemBtn;
struct ESGemGrayBtn;
struct ESGetBtn;
struct ESMoneyBtn;
struct ESMoneyGrayBtn;

enum class EUIButtonGroupPattern { Get, Money, Gem, Ad, CanNotUnlock, GemAndAd };

namespace UIButtonGroupHelper {

// Name those that the panel has: `{.money = &money, .moneyGray = &gray}`.
struct Buttons {
    ESGetBtn* get = nullptr;
    ESMoneyBtn* money = nullptr;
    ESMoneyGrayBtn* moneyGray = nullptr;
    ESGemBtn* gem = nullptr;
    ESGemGrayBtn* gemGray = nullptr;
    ESAdBtn* ad = nullptr;
    ESCanNotUnlockBtn* canNotUnlock = nullptr;
};

// Money and Gem leave their own pair as it is, and GemAndAd shows both of its pair: follow with one of the two below.
void SetGroupPattern(EUIButtonGroupPattern pattern, const Buttons& buttons);

// Shows the cost on the coloured button when `active`, otherwise on the grey one, and hides the other.
void SetMoneyBtnActive(ESMoneyBtn& button, ESMoneyGrayBtn& gray, bool active, double cost);
void SetGemBtnActive(ESGemBtn& button, ESGemGrayBtn& gray, bool active, double cost);

}  // namespace UIButtonGroupHelper
}  // namespace game

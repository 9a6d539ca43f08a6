/*
 * Decides which of the buttons sharing one place is visible. SetGroupPattern switches the whole
 * group, and the two functions after it choose between a coloured button and its grey twin and
 * write the cost.
 */
#include "ui/kit/ui_button_group_helper.h"

#include <stdexcept>

#include "ui/kit/widgets/action_buttons.h"
#include "ui/kit/widgets/ad_buttons.h"
#include "ui/kit/widgets/price_buttons.h"

namespace game::UIButtonGroupHelper {
namespace {

// Buttons that a panel lacks are null and are skipped.
void Show(auto* button, bool shown) {
    if (button) ButtonWidgetSystem::SetActive(*button, shown);
}

}  // namespace

void SetGroupPattern(EUIButtonGroupPattern pattern, const Buttons& buttons) {
    using enum EUIButtonGroupPattern;
    // Relies on Get being the first enumerator and GemAndAd the last. A pattern added after
    // GemAndAd would be refused here.
    if (pattern < Get || pattern > GemAndAd) throw std::out_of_range("uiButtonGroupPattern");

    Show(buttons.get, pattern == Get);
    if (pattern != Money) {
        Show(buttons.money, false);
        Show(buttons.moneyGray, false);
    }
    if (pattern != Gem) {
        // Every pattern but Gem gets here, so the pair is shown for GemAndAd and hidden for the
        // rest.
        Show(buttons.gem, pattern == GemAndAd);
        Show(buttons.gemGray, pattern == GemAndAd);
    }
    Show(buttons.ad, pattern == Ad || pattern == GemAndAd);
    Show(buttons.canNotUnlock, pattern == CanNotUnlock);
}

void SetMoneyBtnActive(ESMoneyBtn& button, ESMoneyGrayBtn& gray, bool active, double cost) {
    Show(&button, active);
    Show(&gray, !active);
    // Only the button on show gets the new cost; the hidden one keeps its old text.
    active ? ESMoneyBtnSystem::SetText(button, cost) : ESMoneyGrayBtnSystem::SetText(gray, cost);
}

void SetGemBtnActive(ESGemBtn& button, ESGemGrayBtn& gray, bool active, double cost) {
    Show(&button, active);
    Show(&gray, !active);
    active ? ESGemBtnSystem::SetText(button, cost) : ESGemGrayBtnSystem::SetText(gray, cost);
}

}  // namespace game::UIButtonGroupHelper

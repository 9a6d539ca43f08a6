#include "tests/support/staged_test.h"
#include "ui/kit/ui_button_group_helper.h"
#include "ui/kit/widgets/action_buttons.h"
#include "ui/kit/widgets/ad_buttons.h"
#include "ui/kit/widgets/price_buttons.h"

namespace game {
namespace {

using namespace UIButtonGroupHelper;

struct ButtonGroupTest : StagedTest {
    template <class W>
    W* Make(const std::string& name) {
        W& widget = AddWidget<W>(scene, game.engine.Instantiate("ui/widgets/" + name + "_button"));
        objects.emplace_back(name, widget.MainButton()->Object());
        return &widget;
    }

    void SwitchAll(bool active) {
        for (const auto& [name, object] : objects) object->SetActive(active);
    }

    [[nodiscard]] Lines Shown() const {
        Lines names;
        for (const auto& [name, object] : objects) {
            if (object->IsActiveSelf()) names.push_back(name);
        }
        return names;
    }

    std::vector<std::pair<std::string, Handle<SceneObject>>> objects;
    Buttons buttons{Make<ESGetBtn>("get"),
                    Make<ESMoneyBtn>("money"),
                    Make<ESMoneyGrayBtn>("money_gray"),
                    Make<ESGemBtn>("gem"),
                    Make<ESGemGrayBtn>("gem_gray"),
                    Make<ESAdBtn>("ad"),
                    Make<ESCanNotUnlockBtn>("locked")};
};

TEST_F(ButtonGroupTest, EachPatternShowsItsOwnButtonsAndLeavesAPricePairToTheCaller) {
    using enum EUIButtonGroupPattern;
    const struct {
        EUIButtonGroupPattern pattern;
        Lines fromNone, fromAll;
    } cases[] = {
        {Get, {"get"}, {"get"}},
        {Money, {}, {"money", "money_gray"}},
        {Gem, {}, {"gem", "gem_gray"}},
        {Ad, {"ad"}, {"ad"}},
        {CanNotUnlock, {"locked"}, {"locked"}},
        {GemAndAd, {"gem", "gem_gray", "ad"}, {"gem", "gem_gray", "ad"}},
    };
    for (const auto& [pattern, fromNone, fromAll] : cases) {
        for (const bool before : {false, true}) {
            SwitchAll(before);
            SetGroupPattern(pattern, buttons);
            EXPECT_EQ(Shown(), before ? fromAll : fromNone);
        }
        SetGroupPattern(pattern, {});
    }
    EXPECT_EQ(FailureOf([&] { SetGroupPattern(static_cast<EUIButtonGroupPattern>(6), buttons); }),
              "uiButtonGroupPattern");
}

TEST_F(ButtonGroupTest, ThePriceGoesOnTheButtonThatIsShown) {
    SwitchAll(false);
    SetMoneyBtnActive(*buttons.money, *buttons.moneyGray, true, 5);
    SetMoneyBtnActive(*buttons.money, *buttons.moneyGray, false, 1234);
    SetGemBtnActive(*buttons.gem, *buttons.gemGray, true, 20);
    EXPECT_EQ(Shown(), (Lines{"money_gray", "gem"}));
    EXPECT_EQ(buttons.moneyGray->View().E_MoneyGrayValueText->GetText(), "<sprite name=T_钱> 1.23K ");
    EXPECT_EQ(buttons.gem->View().E_GemValueText->GetText(), "<sprite name=T_钻石> 20 ");
}

}  // namespace
}  // namespace game

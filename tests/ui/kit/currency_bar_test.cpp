#include "ui/kit/currency_bar.h"

#include "config/number_text.h"
#include "core/assets/game_object_pool_container.h"
#include "model/economy/numerical_calculation.h"
#include "tests/support/staged_game_test.h"
#include "ui/kit/ui_util.h"
#include "ui/kit/widgets/no_thanks_button.h"

namespace game {
namespace {

struct CurrencyBarTest : StagedGameTest {
    CurrencyBarTest() {
        Tune([](Tables& tables) { tables.TbCommonConfig.OriginMoney = 0; });
        List([](TypeList& types) { types.Add(UICurrencyBarEventHandler()); });
        StartStaged();
    }

    static ESCurrencyBarViewComponent& ShowBar() {
        return Windows().ShowWindow<UICurrencyBar>().GetResult()->Require<UICurrencyBar>().View().ESCurrencyBar->View();
    }

    // How many of the flying objects are within a few pixels of that object.
    static int FlyingOver(const SceneObject& target) {
        int count = 0;
        for (const auto& icon : Windows().OtherRoot->Children()) {
            count += Length(icon->Position().XY() - target.Position().XY()) < 0.1f;
        }
        return count;
    }
    static int Flying() { return Windows().OtherRoot->ChildCount(); }
};

TEST_F(CurrencyBarTest, ABoxAppearsWithItsFirstCurrencyAndThenStays) {
    CurrencyBar::RefreshMoney();  // there is no bar yet
    auto& bar = ShowBar();
    EXPECT_EQ(bar.MissingPaths(), Lines{});
    EXPECT_FALSE(bar.E_MoneyBgImage->IsRunning());

    const Text& money = *bar.ESMoneyText->View().E_MoneyValueTextText;
    for (const auto& [amount, text] : {std::pair{12345, "12.3K"}, {0, "0"}}) {
        Player().SetMoney(amount);
        CurrencyBar::RefreshMoney();
        CurrencyBar::RefreshGems();
        EXPECT_TRUE(money.IsRunning());
        EXPECT_EQ(money.GetText(), text);
    }
    EXPECT_FALSE(bar.E_GemBgImage->IsRunning());

    Player().AddGem(35);
    CurrencyBar::RefreshGems();
    EXPECT_TRUE(bar.E_GemBgImage->IsRunning());
    EXPECT_EQ(bar.ESGemText->View().E_GemValueTextText->GetText(), "35");
}

TEST_F(CurrencyBarTest, TheIncomeLineShowsWhatTheWorldEarns) {
    const Text& line = *ShowBar().ESTotalIncomePerSecondInfo->View().E_TotalIncomePerSecondTextText;
    const std::string before = line.GetText();
    LevelTo(Open(1), 10);
    CurrencyBar::RefreshIncome();

    const double income = NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond();
    EXPECT_NE(line.GetText(), before);
    EXPECT_EQ(line.GetText(), NumberUnitConversion::ToUnit(income) + "/sec");
}

TEST_F(CurrencyBarTest, OverlappingFlyOutsLandOnTheirOwnIconsAndReturnToThePool) {
    auto& bar = ShowBar();
    UIUtil::FlyCurrency(Scene(), {0, -3}, 10, true);
    Wait(0.25);
    UIUtil::FlyCurrency(Scene(), {0, -3}, 5, false);
    EXPECT_EQ(Flying(), 15);

    int coinsLanded = 0;
    int gemsLanded = 0;
    for (int frame = 0; frame < 12; ++frame) {
        Wait(0.125);
        coinsLanded = std::max(coinsLanded, FlyingOver(bar.E_MoneyFlyImageImage->Object()));
        gemsLanded = std::max(gemsLanded, FlyingOver(bar.E_GemFlyImageImage->Object()));
    }
    EXPECT_EQ(coinsLanded, 10);
    EXPECT_EQ(gemsLanded, 5);
    EXPECT_EQ(Flying(), 0);
}

TEST_F(CurrencyBarTest, AFlyOutWithoutTheBarFailsBeforeAnyIcon) {
    UIUtil::FlyCurrency(Scene(), {}, 10, true);
    EXPECT_THAT(TakeTrace(), testing::ElementsAre(testing::HasSubstr("UICurrencyBar is missing")));
    EXPECT_EQ(Flying(), 0);
}

TEST_F(CurrencyBarTest, AFlownObjectGrowsFirstAndBouncesItsTargetLast) {
    SceneObject& target = ShowBar().E_MoneyFlyImageImage->Object();
    const auto dish =
        GameObjectPoolContainerSystem::FetchAsync(ScenePool(), "UI飞图鉴特效", Windows().OtherRoot).GetResult();
    UIUtil::FlyObjAndPunch(Scene(), dish, target.Position(), target);
    EXPECT_EQ(dish->LocalScale(), Vec3());
    Wait(0.75);
    EXPECT_EQ(dish->LocalPosition(), Vec3());
    Wait(1);
    EXPECT_EQ(target.LocalScale(), engine::kUnitScale);
    Wait(0.125);
    EXPECT_EQ(Flying(), 0);
    EXPECT_NE(target.LocalScale(), engine::kUnitScale);
}

TEST_F(CurrencyBarTest, APlaceInTheWorldMapsToTheSamePixelOfTheInterface) {
    CameraPan(Scene()).SetPositionImmediate({0, 20, -10});
    const SceneObject& layer = *Windows().OtherRoot;
    const Vec3 pixel = layer.ToLocal(UIUtil::ObjectPositionMapToUICoordsFromEntity(Scene(), layer, {2, 15}));
    EXPECT_NEAR(pixel.x, 2 * 64, 0.01);
    EXPECT_NEAR(pixel.y, -5 * 64, 0.01);
}

TEST_F(CurrencyBarTest, NoThanksHidesItsWindowOnlyOnceItHasFadedIn) {
    ShowBar();
    Engine().GetAssets().DefineTemplate("decline", "+E_Button: {Text: No thanks, Button: {}}");
    auto& decline = AddWidget<ESNoThanksBtn>(Scene(), Engine().Instantiate("decline", Windows().NormalRoot));
    ESNoThanksBtnSystem::RegisterUIEvent(decline);
    ESNoThanksBtnSystem::ShowWindow(decline, Windows().GetWindow(TypeIdOf<UICurrencyBar>()));

    Wait(1.875);
    EXPECT_EQ(decline.View().E_ButtonText->color.a, 0);
    Wait(0.375);
    decline.View().E_ButtonButton->Click();
    EXPECT_TRUE(Windows().HasWindowInVisible());
    Wait(0.375);
    decline.View().E_ButtonButton->Click();
    EXPECT_FALSE(Windows().HasWindowInVisible());
}

}  // namespace
}  // namespace game

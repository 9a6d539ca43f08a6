// The basic widgets on their real templates.
#include "core/time/time_scale_component.h"
#include "features/store/in_game_store.h"
#include "features/store/profit_boost.h"
#include "tests/ui/kit/widget_test.h"
#include "ui/kit/widgets/action_buttons.h"
#include "ui/kit/widgets/ad_buttons.h"
#include "ui/kit/widgets/close_buttons.h"
#include "ui/kit/widgets/price_buttons.h"

namespace game {
namespace {

// GetText returns the raw markup, so the expected strings contain the sprite tag and the trailing
// space. The figure 1234 comes out shortened to 1.23K, with the multiplier in a text of its own.
TEST_F(WidgetTest, AdvertisementButtonsShowTheirFigures) {
    auto& count = Make<ESAdCountBtn>("widgets/ad_count_button");
    auto& spent = Make<ESAdCountGrayBtn>("widgets/ad_count_gray_button");
    auto& reward = Make<ESAdCurrencyValueBtn>("widgets/ad_reward_button");
    ESAdCountBtnSystem::SetText(count, 3, 10);
    ESAdCountGrayBtnSystem::SetText(spent, 10, 10);
    ESAdCurrencyValueBtnSystem::SetText(reward, 1234);
    ESAdCurrencyValueBtnSystem::SetMulText(reward, 3);
    EXPECT_EQ(count.View().E_AdCountTextText->GetText(), "<sprite name=T_广告> 3/10 ");
    EXPECT_EQ(spent.View().E_AdCountGrayTextText->GetText(), "<sprite name=T_广告> 10/10 ");
    EXPECT_EQ(reward.View().E_AdRewardValueText->GetText(), "<sprite name=T_钱> 1.23K ");
    EXPECT_EQ(reward.View().E_AdMulValueText->GetText(), "x3");
}

TEST_F(WidgetTest, ABoostButtonGoesAfterFiveUses) {
    auto& button = Make<ESAdCountBtn1>("widgets/boost_button");
    ESAdCountBtn1System::SetTextActive(button, true);
    // The counts take the icon off, on, off and on again: 5 hides it, 4 shows it, 6 hides it, and
    // -1 counts as fewer than five. The text must be off after each refresh, although it was
    // switched on just before the loop.
    for (const int times : {5, 4, 6, -1}) {
        ESAdCountBtn1System::Refresh(button, times);
        EXPECT_EQ(button.View().E_AdImgImage->IsRunning(), times < 5) << times;
        EXPECT_FALSE(button.View().E_AdCountTextText->IsRunning()) << times;
    }
}

// Throws only after a suspension, so the click that started it has already returned when the error
// arises.
KoTask<> FailLater() {
    co_await WaitScaled(100);
    throw std::runtime_error("late");
}

TEST_F(WidgetTest, ListenersAccumulateUntilAnAsyncOneReplacesThem) {
    auto& button = Make<ESAdBtn>("widgets/ad_button");
    for (const char* name : {"first", "second"}) ESAdBtnSystem::AddListener(button, [name] { Trace(name); });
    Click(button, "E_AdButton");
    EXPECT_EQ(TakeTrace(), (Lines{"first", "second"}));

    // Replaces both earlier listeners: the next click must leave exactly one trace entry, the
    // failure, and neither "first" nor "second".
    UIWidgetHelper::AddListenerAsync(*button.MainButton(), FailLater);
    Click(button, "E_AdButton");
    Wait(0.25);
    EXPECT_THAT(TakeTrace(), testing::ElementsAre(testing::HasSubstr("late")));
}

struct UIEmpty final : Widget<WindowView> {};

// The constructor runs before SetUp, so the window's handler is listed before Start is called.
struct CloseButtonTest : WidgetTest {
    CloseButtonTest() {
        List([](TypeList& types) { types.Add<IAUIEventHandler>(WindowHandler<UIEmpty>{}); });
    }
};

TEST_F(CloseButtonTest, ACloseButtonHidesOnlyTheWindowItWasShownWith) {
    Make<ESCloseBtn2>("widgets/close_text_button");
    auto& close = Make<ESCloseBtn1>("common/close_button");
    ESCloseBtn1System::RegisterUIEvent(close);
    Engine().GetAssets().DefineTemplate("UI_Empty", "anchor: fill");
    const Ref<UIWindow> window = Windows().ShowWindow<UIEmpty>().GetResult();
    // No window has been handed to the button yet, so this click must leave the open one visible.
    Click(close, "E_CloseButton");
    EXPECT_TRUE(window->isVisible);

    // Only the first of these calls passes a window. The scene and the null that follow must not
    // displace it, or the click below would hide nothing.
    ESCloseBtn1System::ShowWindow(close, window.Get());
    ESCloseBtn1System::ShowWindow(close, &Scene());
    ESCloseBtn1System::ShowWindow(close, nullptr);
    Click(close, "E_CloseButton");
    EXPECT_FALSE(window->isVisible);
}

TEST_F(WidgetTest, TheTimePlateShowsTheProfitBoostForAsLongAsItRuns) {
    auto& plate = Make<ESTimeImg>("widgets/time_plate");
    const Text& text = *plate.View().ESTimeText->View().E_TimeTextText;
    ESTimeImgSystem::RegisterUIEvent(plate);
    ESTimeImgSystem::ShowWindow(plate, nullptr);
    EXPECT_FALSE(text.IsRunning());

    auto& boost = Scene().Require<InGameStoreComponent>().Require<ProfitBoostComponent>();
    // The plate is started with 2000 ms, but the boost's own timer is then extended to 5000. After
    // 3.5 s there are 1.5 s left, shown rounded up as 02S; a plate that counted its own 2000 would
    // be gone by then. Three seconds later the 5000 have run out and the text is off.
    WrapRepeatedRestTimerSystem::Start(*boost.actionTimer, TimerInvokeType::StoreProfitBoostAction, 2000, boost);
    ESTimeImgSystem::Start(plate, 2000);
    WrapRepeatedRestTimerSystem::AddRestTime(*boost.actionTimer, 3000);
    Wait(3.5);
    EXPECT_TRUE(text.IsRunning());
    EXPECT_THAT(text.GetText(), testing::EndsWith("02S"));
    Wait(3);
    EXPECT_FALSE(text.IsRunning());
}

}  // namespace
}  // namespace game

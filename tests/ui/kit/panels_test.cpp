// The panels of trucks and streets, on their real templates, in the small town.
#include "model/rules/level.h"
#include "tests/ui/kit/widget_test.h"
#include "ui/kit/panels/producer_unlock_info.h"
#include "ui/kit/panels/producer_upgrade_info.h"
#include "ui/kit/panels/production_line_available_info.h"
#include "ui/kit/panels/production_line_unlock_info.h"
#include "ui/kit/panels/world_reset_info.h"

namespace game {

struct UIProducerReset;

namespace {

namespace Upgrade = ESProducerUpgradeInfoSystem;
namespace Build = ESProductionLineAvailableInfoSystem;

constexpr double kFortune = 1e30;
constexpr int kAdLevel = 10;

struct PanelTest : WidgetTest {
    PanelTest() {
        Tune([](Tables& tables) {
            for (const int id : {1, 2}) tables.TbProducer.Get(id).LevelList = {kAdLevel};
            tables.TbAvailable.Get(tables.TbProductionLine.Get(2).AvailableId).CostTime = 20'000;
        });
        TraceEvents<ProductionLineManuelAvailableEvent>();
    }

    void SetUp() override {
        WidgetTest::SetUp();
        Open(1);
        static_cast<void>(TakeTrace());
    }

    template <class Panel>
    Panel& Show(const std::string& name, void (*registerUIEvent)(Panel&), void (*show)(Panel&, Entity*), Entity& data) {
        Panel& panel = Make<Panel>("panels/" + name);
        registerUIEvent(panel);
        show(panel, &data);
        return panel;
    }
    ESProducerUpgradeInfo& ShowUpgrade(Producer& truck) {
        return Show("producer_upgrade", Upgrade::RegisterUIEvent, Upgrade::ShowWindow, truck);
    }
};

TEST_F(PanelTest, ATruckIsSoldOnlyAfterTheOneBeforeItAndForItsPrice) {
    using namespace ESProducerUnlockInfoSystem;
    Player().SetMoney(kFortune);
    EXPECT_EQ(ShownButtons(Show("producer_unlock", RegisterUIEvent, ShowWindow, GetProducer(4))),
              Lines{"E_CanNotUnlockButton"});

    const double price = ProducerSystem::GetUnlockCost(GetProducer(2)).moneyValue;
    Player().SetMoney(price - 1);
    auto& panel = Show("producer_unlock", RegisterUIEvent, ShowWindow, GetProducer(2));
    EXPECT_EQ(ShownButtons(panel), Lines{"E_MoneyGrayButton"});
    OnMoney(panel);
    EXPECT_EQ(TakeTrace(), Lines{});

    Player().SetMoney(price);
    ShowWindow(panel, &GetLine(1));
    EXPECT_EQ(ShownButtons(panel), Lines{"E_MoneyGrayButton"}) << "a context of another type changes nothing";
    Refresh(panel);
    Click(panel, "E_MoneyButton");
    Refresh(panel);
    EXPECT_EQ(TakeTrace(), Lines{"sound"});
    EXPECT_EQ(Player().Money(), 0);
    EXPECT_EQ(ShownButtons(panel), Lines{});
}

TEST_F(PanelTest, TheUpgradePanelFollowsATruckFromItsFirstLevelToItsLast) {
    Producer& truck = GetProducer(1);
    Player().SetMoney(0);
    auto& panel = ShowUpgrade(truck);
    const auto& view = panel.View();
    EXPECT_EQ(ShownButtons(panel), Lines{"E_MoneyGrayButton"});

    Player().SetMoney(kFortune);
    Upgrade::Refresh(panel);
    while (LevelOf(truck) < 27) {
        EXPECT_EQ(ShownButtons(panel), Lines{"E_MoneyButton"}) << "the first truck has no advertisement offer";
        Click(panel, "E_MoneyButton");
    }
    EXPECT_EQ(TakeTrace(), Lines(26, "sound"));
    EXPECT_EQ(view.ESLevelText->View().E_LevelTextText->GetText(), "Level 27");
    EXPECT_FLOAT_EQ(view.ESProgressBarUpGrade->View().E_ProgressImage->FillAmount(), 0.7f);
    EXPECT_TRUE(view.uiTransform->FindDescendant("Full3")->IsActiveSelf());
    EXPECT_FALSE(view.uiTransform->FindDescendant("Full5")->IsActiveSelf());

    while (ProducerSystem::CanLevelUp(truck)) Click(panel, "E_MoneyButton");
    EXPECT_EQ(ShownButtons(panel), Lines{"E_RestButton"});
    EXPECT_EQ(view.ESProgressBarUpGrade->View().E_ProgressImage->FillAmount(), 1);
    EXPECT_FALSE(view.E_GemImage->Object().IsActiveSelf());

    truck.Require<WrapResetComponent>().reset = truck.DocData().MaxReset;
    Upgrade::Refresh(panel);
    EXPECT_EQ(ShownButtons(panel), Lines{"E_MaxButton"});
}

struct UIStandIn final : Widget<WindowView> {};

struct ResetOfferTest : PanelTest {
    ResetOfferTest() {
        List([](TypeList& types) {
            IAUIEventHandler handler = WindowHandler<UIStandIn>{
                .show = [](UIStandIn&, Entity* truck) { Trace("offer for " + std::to_string(ConfigIdOf(*truck))); }};
            handler.WindowID = TypeIdOf<UIProducerReset>();
            types.Add(handler);
        });
    }
};

TEST_F(ResetOfferTest, TheResetWindowOpensOnlyForATruckAtItsTopLevel) {
    Engine().GetAssets().DefineTemplate("UI_StandIn", "anchor: fill");
    Producer& truck = Open(2);
    auto& panel = ShowUpgrade(truck);
    Upgrade::OnOpenResetUI(panel);
    EXPECT_EQ(TakeTrace(), Lines{"sound"});

    LevelTo(truck, truck.DocData().MaxLevel);
    Upgrade::Refresh(panel);
    Click(panel, "E_RestButton");
    EXPECT_EQ(TakeTrace(), (Lines{"sound", "offer for 2"}));
}

TEST_F(PanelTest, AWatchedAdvertisementGivesTwoLevelsAndEndsTheOffer) {
    Producer& truck = Open(2);
    auto& panel = ShowUpgrade(truck);
    for (const int offset : {-1, 2, 1, 0}) {
        truck.Require<WrapLevelComponent>().level = kAdLevel + offset;
        Upgrade::Refresh(panel);
        EXPECT_EQ(panel.View().E_AdUpgradeTwoLevelButton->IsRunning(), offset == 0 || offset == 1) << offset;
    }

    Player().SetMoney(7);
    for (const bool watched : {false, true}) {
        Click(panel, "E_AdUpgradeTwoLevel");
        EndAdvertisement(watched);
        EXPECT_EQ(LevelOf(truck), kAdLevel + (watched ? 2 : 0));
    }
    EXPECT_EQ(Player().Money(), 7);
    EXPECT_FALSE(panel.View().E_AdUpgradeTwoLevelButton->IsRunning());
}

TEST_F(PanelTest, TheGuideFingerPointsAtTheFirstLevelUpOnlyOnce) {
    Player().SetMoney(59);
    auto& panel = ShowUpgrade(GetProducer(1));
    const auto fingersWith = [&](double money) {
        Player().SetMoney(money);
        Upgrade::Refresh(panel);
        return panel.View().E_GuideImage->Object().ChildCount();
    };
    EXPECT_EQ(fingersWith(59), 0);
    EXPECT_EQ(fingersWith(60), 1);
    EXPECT_EQ(fingersWith(kFortune), 1);
    Click(panel, "E_MoneyButton");
    EXPECT_EQ(fingersWith(kFortune), 0);
    GetProducer(1).Require<WrapLevelComponent>().level = 1;
    EXPECT_EQ(fingersWith(kFortune), 0);
}

TEST_F(PanelTest, TheUpgradePanelComesBackAtFullSizeAndSurvivesDisposalWhileClosing) {
    auto& panel = ShowUpgrade(GetProducer(1));
    const SceneObject& root = *panel.View().uiTransform;
    const KoTask<> hide = Upgrade::HideWindow(panel);
    EXPECT_TRUE(Upgrade::HideWindow(panel).IsCompleted());
    EXPECT_FALSE(hide.IsCompleted());
    Wait(0.25);
    EXPECT_FALSE(root.IsActiveSelf() || panel.isShow || panel.isClosing);

    Upgrade::ShowWindow(panel, &GetProducer(1));
    Wait(0.5);
    EXPECT_TRUE(root.IsActiveSelf());
    EXPECT_FLOAT_EQ(root.LocalScale().x, 1);

    Upgrade::HideWindow(panel).Coroutine();
    panel.Dispose();
    Wait(0.25);
}

TEST_F(PanelTest, AStreetIsSoldOnceTheOneBeforeItIsFull) {
    using namespace ESProductionLineUnlockInfoSystem;
    Player().SetMoney(kFortune);
    EXPECT_EQ(ShownButtons(Show("street_unlock", RegisterUIEvent, ShowWindow, GetLine(1))), Lines{});
    auto& panel = Show("street_unlock", RegisterUIEvent, ShowWindow, GetLine(2));
    EXPECT_EQ(ShownButtons(panel), (Lines{"E_MoneyGrayButton", "E_CanNotUnlockButton"}));

    Open(2);
    Refresh(panel);
    EXPECT_EQ(ShownButtons(panel), Lines{"E_MoneyButton"});
    Click(panel, "E_MoneyButton");
    Refresh(panel);
    EXPECT_EQ(TakeTrace(), Lines{"sound"});
    EXPECT_EQ(ShownButtons(panel), Lines{});
}

TEST_F(PanelTest, ABuildCountsDownCanBeSkippedAndOpensItsStreetOnce) {
    auto& panel = Show("street_build", Build::RegisterUIEvent, Build::ShowWindow, GetLine(2));
    const auto& view = panel.View();
    const Image& bar = *view.ESProgressBarBuilding->View().E_ProgressImage;
    Wait(1);
    EXPECT_EQ(ShownButtons(panel), Lines{});

    Open(2);
    Player().SetMoney(kFortune);
    ProductionLineComponentSystem::UnlockChild(GetWorld().Require<ProductionLineComponent>(), 2);
    Build::Refresh(panel);
    Wait(5.5);
    EXPECT_EQ(ShownButtons(panel), Lines{"E_AdSkipBtn"});
    EXPECT_EQ(view.ESTimeText->View().E_TimeTextText->GetText(), "00:15");
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.25f);

    Click(panel, "E_AdSkipBtn");
    EndAdvertisement(true);
    Build::Refresh(panel);
    Build::RefreshGuide(panel);
    EXPECT_EQ(ShownButtons(panel), Lines{"E_GetButton"});
    EXPECT_EQ(view.E_GuideImage->Object().ChildCount(), 1);

    Click(panel, "E_GetButton");
    Click(panel, "E_GetButton");
    EXPECT_EQ(TakeTrace(), Lines{});
    Wait(0.5);
    Build::Refresh(panel);
    EXPECT_EQ(TakeTrace(), Lines{"ProductionLineManuelAvailableEvent"});
    EXPECT_EQ(ShownButtons(panel), Lines{});
}

TEST_F(PanelTest, TheWorldResetIsNeverOffered) {
    using namespace ESWorldResetInfoSystem;
    Player().SetMoney(kFortune);
    EXPECT_EQ(ShownButtons(Show("world_reset", RegisterUIEvent, ShowWindow, GetWorld())), Lines{});
}

}  // namespace
}  // namespace game

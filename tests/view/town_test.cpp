// The town as a player meets it: the real game, the shipped templates and real taps.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "client/camera_view.h"
#include "config/config.h"
#include "engine/input/input.h"
#include "model/rules/level.h"
#include "tests/support/play_test.h"
#include "tests/support/viewless_game.h"
#include "tools/playtest/objects.h"
#include "ui/kit/panels/producer_upgrade_info.h"
#include "view/game_debug_console.h"
#include "view/producer_upgrade_control.h"
#include "view/producer_view.h"
#include "view/world_view.h"

namespace game {
namespace {

using Town = ViewlessGame;

// The helpers take the same object paths as Play's commands, so one path serves both for tapping a
// thing and for reading its state.
class TownTest : public PlayTest {
protected:
    // An error that the session collected fails the test even where every expectation in its body
    // held.
    void TearDown() override { EXPECT_THAT(session.TakeErrors(), testing::IsEmpty()); }

    // The restart takes away the windows that greet a new truck.
    void OpenTrucks(int last) {
        // Ids count from 1, so OpenTrucks(2) opens producers 1 and 2. The flag is set before the
        // restart, so that the restarted game already finds it.
        for (int id = 1; id <= last; ++id) Town::Open(id).hasChooseItem = true;
        session.Restart(0);
        Play({"open UI_CurrencyBar"});
    }

    // Lets half a second pass after the tap, so that callers can check the outcome at once.
    void Tap(std::string_view path) { Play({fmt::format("look {}", path), fmt::format("tap {}", path), "wait 0.5"}); }

    static bool IsShown(std::string_view path) { return static_cast<bool>(playtest::FindShown(path)); }
    // Does not ask whether the panel is shown, so PanelTruck checks that first and only then reads
    // the panel's data.
    static ESProducerUpgradeInfo& Panel() { return *Checked(UpgradeControlOf(Town::Scene())).esProducerUpgradeInfo; }
    // The truck that the upgrade panel is open at, or 0.
    static int PanelTruck() { return IsShown("ES_ProducerUpgradeInfo") ? ConfigIdOf(*Panel().data) : 0; }
    static TouchMove& Pan() { return CameraPan(Town::Scene()); }
    // The upper end of the camera's range. The tests expect it 2.5 above the last opened street,
    // so it tells how far the player may scroll.
    static float PanLimit() { return Pan().InstanceData().offsetMaxRange.y; }
    static float HeightOf(std::string_view path) { return playtest::RequireAny(path)->Position().y; }

    // Each match overwrites the one before, so the latest event wins; without a match the result
    // is empty. Names match by their ending, with an underscore before `event`.
    std::vector<std::int64_t> LastReported(const std::string& event) {
        std::vector<std::int64_t> values;
        for (const auto& recorded : session.Services().analytics->events) {
            if (recorded.name.ends_with("_" + event)) values = recorded.values;
        }
        return values;
    }
};

TEST_F(TownTest, ANewGameOpensTheFirstStreetAndWaitsForItsTruck) {
    // The truck already counts as unlocked here, yet its cover stays on until the restart below.
    Play({"shown @line1/Ground", "shown @line2/Fence", "hidden @producer3", "shown @producer1/Covered", "bindings"});
    EXPECT_TRUE(IsUnlock(Town::GetProducer(1)));
    EXPECT_FLOAT_EQ(PanLimit(), HeightOf("@line1") + 2.5f);

    session.Restart(0);
    Play({"shown @producer1/Van", "hidden @producer1/Covered", "shown @producer2/ES_ProducerUnlockInfo"});
    EXPECT_TRUE(Pan().CanMove);
}

TEST_F(TownTest, AStreetIsBoughtBuiltAndOpenedByTaps) {
    OpenTrucks(2);
    Play({"money 1e30"});
    Tap("@line2/ES_MoneyBtn");
    Play({"shown @line2/Fence", "shown @line2/Works", "hidden @line2/ES_ProductionLineUnlockInfo"});

    // CostTime is in milliseconds. The cast comes before the division, so 2500 waits 2.5 seconds
    // and not 2.
    session.Wait(static_cast<double>(Town::GetLine(2).Require<AvailableComponent>().DocData().CostTime) / 1000);
    Play({"wait 3", "shown @line2/Fence", "hidden @line2/Works"});
    // Being built is not being open: the camera's limit stays at the first street until the player
    // taps ES_GetBtn.
    EXPECT_FLOAT_EQ(PanLimit(), HeightOf("@line1") + 2.5f);

    Tap("@line2/ES_GetBtn");
    // Opening the street offers only its first truck for money; the next one cannot be unlocked
    // yet.
    Play({"wait 1", "hidden @line2/Fence", "shown @producer3/ES_MoneyBtn", "shown @producer4/ES_CanNotUnlockBtn"});
    EXPECT_FLOAT_EQ(PanLimit(), HeightOf("@line2") + 2.5f);
    EXPECT_THAT(LastReported(Config().TbDesignEventConfig.ProductionLineAvailable), testing::ElementsAre(2));
}

TEST_F(TownTest, TheUpgradePanelFollowsTheTaps) {
    OpenTrucks(2);
    Tap("@producer2");
    EXPECT_EQ(PanelTruck(), 2);
    EXPECT_FLOAT_EQ(Pan().TargetPos.y, HeightOf("@producer2") + 5);
    // Truck 1 is tapped while the panel is still open at truck 2, so the panel has to change
    // trucks without being closed by a tap first.
    Play({"wait 1", "tap @producer1", "wait 1"});
    EXPECT_EQ(PanelTruck(), 1);

    Play({"money 1e9", "tap ES_ProducerUpgradeInfo/ES_MoneyBtn", "wait 0.5"});
    EXPECT_EQ(PanelTruck(), 1);
    EXPECT_EQ(LevelOf(Town::GetProducer(1)), 2);

    // A tap on the truck whose panel is open closes it, and the next tap opens it again.
    Tap("@producer1");
    EXPECT_EQ(PanelTruck(), 0);
    Tap("@producer1");
    EXPECT_EQ(PanelTruck(), 1);
    // Taps a point on the screen instead of a named object: the panel must also close when no
    // truck is meant.
    session.Tap(Vec2{540, 420});
    session.Wait(0.5);
    EXPECT_EQ(PanelTruck(), 0);
}

TEST_F(TownTest, OneTapReopensAPanelThatAWindowHid) {
    OpenTrucks(1);
    Tap("@producer1");
    // Hides the panel without a tap. If the game still took it for open, the next tap would be
    // spent on closing it and PanelTruck would give 0.
    ESProducerUpgradeInfoSystem::HideWindow(Panel()).Coroutine();
    session.Wait(0.5);
    Tap("@producer1");
    EXPECT_EQ(PanelTruck(), 1);
}

TEST_F(TownTest, TheFingerPointsAtTheFirstTruckUntilItIsTapped) {
    const auto isPointing = [] {
        return Town::GetProducer(1).Require<ProducerView>().beginnerGuideFingerView.IsShown();
    };
    OpenTrucks(1);
    EXPECT_FALSE(isPointing());
    // The finger comes with the money: it is absent before the player can pay and points once the
    // mark shows.
    Play({"hidden @producer1/升级红点", "money 1e9", "shown @producer1/升级红点"});
    EXPECT_TRUE(isPointing());
    Tap("@producer1");
    EXPECT_FALSE(isPointing());
    // Shows that the tap is remembered across a restart, not just that the finger is hidden for
    // the moment.
    session.Restart(0);
    EXPECT_FALSE(isPointing());
}

TEST_F(TownTest, AResetClearsTheStarsAndChangesTheLook) {
    OpenTrucks(2);
    Producer& truck = Town::GetProducer(2);
    // At the highest level nothing is left to upgrade, which is why the upgrade mark is expected
    // to be hidden below.
    Town::LevelTo(truck, truck.DocData().MaxLevel);
    Play({"gems 0", "hidden @producer2/重置红点", "gems 1000", "shown @producer2/重置红点",
          "hidden @producer2/升级红点"});
    // Without stars to begin with, the check for 0 after the reset would prove nothing.
    ASSERT_GT(ProducerSystem::GetStar(truck), 0);

    ASSERT_TRUE(ProducerSystem::Reset(truck));
    EXPECT_EQ(ProducerSystem::GetStar(truck), 0);
    Play({"shown @producer2/Reset1", "hidden @producer2/Plain", "hidden @producer2/Reset2"});
    EXPECT_THAT(LastReported(Config().TbDesignEventConfig.ProducerReset), testing::ElementsAre(2, 1));
}

TEST_F(TownTest, AWorldResetReplacesTheView) {
    // Takes the number of producers as the last id, which needs ids that run from 1 without gaps.
    OpenTrucks(static_cast<int>(Config().TbProducer.DataList().size()));
    // Refers to the old view, and turns false once that view is gone.
    const Ref<WorldView> before = CurrentWorldViewOf(Town::Scene());
    Play({"wait 3", "money 1e300"});
    WorldSystem::Reset(Town::GetWorld()).Coroutine();
    session.Wait(3);
    EXPECT_FALSE(before);
    // Two matches would mean that the old town was left standing beside the new one.
    EXPECT_EQ(playtest::Matches("Town").size(), 1u);
    Play({"shown @line2/Fence"});
}

TEST_F(TownTest, TheConsoleReadsAmounts) {
    // "1.5K" gives 1, since neither the fraction nor the suffix behind it counts, and an unknown
    // suffix as in "3?" is ignored. 400 nines exceed a double's range of about 1.8e308; 308 nines
    // still fit, but not once K multiplies them by 1000.
    const std::pair<std::string, std::optional<double>> cases[] = {
        {"12", 12},
        {"5k", 5e3},
        {"7M", 7e6},
        {"2AA", 2e15},
        {"1.5K", 1},
        {"3?", 3},
        {"", {}},
        {"-4", {}},
        {"K", {}},
        {std::string(400, '9'), {}},
        {std::string(308, '9') + "K", {}},
    };
    for (const auto& [text, amount] : cases) EXPECT_EQ(GameDebugConsole::ParseAmount(text), amount) << text;
}

TEST_F(TownTest, ASecondFingerOpensTheConsoleOnlyWhereItIsSwitchedOn) {
    OpenTrucks(1);
    engine::Input& input = session.GetEngine().GetInput();
    // Both fingers go down before the step and come up only after it, so the game sees them held
    // together.
    for (const int finger : {0, 1}) input.Press({540, 420}, finger);
    session.Step();
    for (const int finger : {0, 1}) input.Release({540, 420}, finger);
    session.Step();

    // Read from the running game, so the test holds with the console switched on or off; when off,
    // it ends after checking that nothing opened.
    const bool isActive = playtest::RequireAny("DebugConsole")->Get<GameDebugConsole>()->isActive;
    ASSERT_EQ(IsShown("DebugConsole"), isActive);
    if (!isActive) return;
    Play({"tap MoneyTextField"});
    input.Type("5k");
    Play({"wait 0.1", "tap DebugConsole/MoneyBtn"});
    EXPECT_EQ(Town::Player().Money(), 5000);
}

}  // namespace
}  // namespace game

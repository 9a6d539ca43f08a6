/*
 * Checks when the game announces a new day, which has to happen at local midnight both while it
 * runs and when it starts after an absence. The fixture fixes the time zone before any clock is
 * set, and the tests then move the device clock and count the traced events. Reading the count
 * also empties the trace, so each check covers only what happened since the one before.
 */
#include "features/time_cycle/time_cycle.h"

#include <cstdlib>

#include "features/boosts/side_bar_ad.h"
#include "features/store/in_game_store.h"
#include "model/save/save_io.h"
#include "tests/features/feature_test.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr double kHour = 3600;

// In a zone whose clocks go forward on 29 March 2026 and back on 25 October.
class TimeCycleTest : public FeatureTest {
protected:
    TimeCycleTest() {
        // Copied into a string, because the pointer from getenv() may no longer be valid after
        // setenv().
        if (const char* zone = std::getenv("TZ")) savedZone_ = zone;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        TraceEvents<DailyMidnightCycleEvent>();
    }
    ~TimeCycleTest() override { savedZone_ ? setenv("TZ", savedZone_->c_str(), 1) : unsetenv("TZ"); }

    void StartAt(int month, int day, int hour) {
        services.clock->Set(engine::FromLocalTime({2026, month, day, hour}));
        Start();
    }
    // Jumps the clock and plays only the last second, so the game meets the new time in a running
    // frame without hours of play being simulated.
    void Skip(double seconds) {
        services.clock->AdvanceSeconds(seconds - 1);
        Wait(1);
    }
    static std::size_t NewDays() { return TakeTrace().size(); }

private:
    std::optional<std::string> savedZone_;
};

TEST_F(TimeCycleTest, AStartGivesOneNewDayHoweverManyWereMissed) {
    StartAt(3, 27, 22);
    Restart(1.5 * kHour);
    EXPECT_EQ(NewDays(), 0);
    Restart(0.5 * kHour);  // at midnight exactly
    EXPECT_EQ(NewDays(), 1);

    // Three midnights pass, but the days missed are not announced one by one.
    Restart(72 * kHour);
    Wait(2);
    EXPECT_EQ(NewDays(), 1);
    Restart();
    // A clock set back to an earlier date is no new day.
    Restart(-48 * kHour);
    EXPECT_EQ(NewDays(), 0);
}

TEST_F(TimeCycleTest, MidnightIsTheLocalOneOnShortAndLongDaysToo) {
    for (const auto [month, day, hours] : {std::array{3, 28, 23}, {10, 24, 25}}) {
        StartAt(month, day, 23);
        // The second round loads the save left by the first, months later, and that start may
        // announce a day of its own.
        std::ignore = NewDays();
        // Counted from 23:00, then from midnight to midnight. 29 March lasts 23 hours and 25
        // October 25, so adding a fixed 24 would miss by an hour.
        for (const int untilMidnight : {1, hours, 24}) {
            Skip(untilMidnight * kHour - 1);
            EXPECT_EQ(NewDays(), 0) << month;
            Wait(1);
            EXPECT_EQ(NewDays(), 1) << month;
        }
        Quit();
    }
}

TEST_F(TimeCycleTest, AnAdvertisementDoesNotHoldMidnightBack) {
    StartAt(6, 1, 23);
    // Leaves the clock at 23:59:58, so midnight falls within the advertisement.
    Skip(kHour - 2);
    WatchAdvertisement(5);
    EXPECT_EQ(NewDays(), 1);
}

// A save from before the store and the side-bar boosts: the start gives it them afresh once it is read.
TEST_F(TimeCycleTest, ANewDayMetWhileASaveIsReadPassesByWhatTheSaveLacks) {
    for (const EntityType* lacking : {&kEntityType<InGameStoreComponent>, &kEntityType<SideBarAdComponent>}) {
        SCOPED_TRACE(lacking->Name());
        services.files->files.clear();
        StartAt(6, 1, 12);
        // Taken out of the save held in memory, which the restart then reads without that entity
        // while a new day is due.
        std::erase_if(SaveComponentSystem::GetCurrent(*SaveIOComponent::Instance().saveComponent)->entities.value(),
                      [&](const Owned<Entity>& entity) { return &entity->Type() == lacking; });
        Restart(24 * kHour);
        EXPECT_THAT(TakeTrace(), ElementsAre("DailyMidnightCycleEvent"));
        Quit();
    }
}

}  // namespace
}  // namespace game

/*
 * Timers and waits are driven here by whole frames, and the tests compare what they trace and in
 * which order. RunFrames moves the clock on and runs what has come due, and TakeTrace hands over
 * the lines since the last call, logged errors among them. A frame lasts 125 ms, so a wait of 50
 * ends in the first frame and one of 200 in the second.
 */
#include "core/time/timer_component.h"
#include "tests/support/bare_framework.h"
#include "tests/support/traced_test.h"

namespace game {
namespace {

constexpr int kRing = 500;

struct Bell final : Entity {
    void Awake(std::function<void()> action) { ring = std::move(action); }
    std::function<void()> ring;
};

KoVoid TraceAfter(KoTask<> wait, std::string line) {
    co_await wait;
    Trace(line);
}

struct TimerTest : TracedTest {
    static Bell& NewBell(std::function<void()> ring) { return Root::Scene().AddChild<Bell>(std::move(ring)); }

    BareFramework game{[](TypeList& types) { types.Timer(kRing, +[](Bell& bell) { bell.ring(); }); }};
    TimerComponent& timers = TimerComponent::Instance();
    const std::int64_t start = TimeHelper::ClientFrameTime();
};

TEST_F(TimerTest, FiresByDueTimeThenByAge) {
    TraceAfter(timers.WaitAsync(50), "late, older");
    TraceAfter(timers.WaitAsync(50), "late, newer");
    TraceAfter(timers.WaitAsync(10), "early");
    TraceAfter(timers.WaitAsync(0), "at once");
    game.RunFrames(1);
    EXPECT_EQ(TakeTrace(), (Lines{"at once", "early", "late, older", "late, newer"}));
}

TEST_F(TimerTest, AHandlerCanRemoveALaterTimerAndItsOwnAdditionsWaitAPass) {
    std::int64_t victim = 0;
    // The victim is captured by reference because its id is known only after this timer exists;
    // Remove also sets it to 0.
    timers.NewOnceTimer(start + 1, kRing, NewBell([&] {
                            EXPECT_TRUE(timers.Remove(victim));
                            TraceAfter(timers.WaitAsync(-5), "added");
                        }));
    victim = timers.NewOnceTimer(start + 2, kRing, NewBell([] { Trace("removed"); }));
    game.RunFrames(1);
    EXPECT_EQ(TakeTrace(), Lines{});
    EXPECT_EQ(victim, 0);
    game.RunFrames(1);
    EXPECT_EQ(TakeTrace(), Lines{"added"});
}

TEST_F(TimerTest, ARepeatedTimerDoesNotCatchUpAndFallsSilentWithItsEntity) {
    Bell& bell = NewBell([&] { Trace(std::to_string(TimeHelper::ClientFrameTime() - start)); });
    EXPECT_EQ(timers.NewRepeatedTimer(99, kRing, bell), 0);
    // The next due time counts from the actual firing: 300 fires at 375, so 675 is due next and
    // fires at 750. A fixed beat would have fired for 600 at 625.
    timers.NewRepeatedTimer(300, kRing, bell);
    game.RunFrames(7);
    bell.Dispose();
    game.RunFrames(7);
    EXPECT_EQ(TakeTrace(), (Lines{"error: time too small: 99", "375", "750"}));
}

TEST_F(TimerTest, TimersBehindAFailingOneGoFirstInTheNextPass) {
    // No handler is registered for 501, so this one ends in an error. The wait of 2 behind it must
    // survive that and still end before the wait of 200.
    timers.NewOnceTimer(start + 1, kRing + 1, nullptr);
    TraceAfter(timers.WaitAsync(2), "behind");
    TraceAfter(timers.WaitAsync(200), "next");
    game.RunFrames(2);
    EXPECT_EQ(TakeTrace(), (Lines{"error: Invoke error: TimerCallback 501", "behind", "next"}));
}

TEST_F(TimerTest, CancellingEndsAWaitNormallyAndOnlyOnce) {
    const auto token = KoCancellationToken::Create();
    TraceAfter(WaitScaled(100, token), "fired");
    TraceAfter(WaitScaled(500, token), "cancelled");
    game.RunFrames(1);
    token.Cancel();
    EXPECT_EQ(TakeTrace(), (Lines{"fired", "cancelled"}));
    game.RunFrames(8);
    EXPECT_EQ(TakeTrace(), Lines{});
}

TEST_F(TimerTest, TheGameClockCountsOnlyUnpausedFrames) {
    TraceAfter(WaitScaled(500), "scaled");
    TraceAfter(WaitUnscaled(500), "unscaled");
    TraceAfter(timers.WaitAsync(500), "device");
    game.RunFrames(2);
    TimeScaleComponent::Instance().Pause();
    game.RunFrames(20);
    TimeScaleComponent::Instance().Restart();
    // The hour passes on the device clock alone. The game clock stood at 250 through the pause, is
    // at 375 after the next frame and reaches 500 one frame later.
    game.services.clock->AdvanceSeconds(3600);
    game.RunFrames(1);
    EXPECT_EQ(TakeTrace(), Lines{"device"});
    game.RunFrames(1);
    EXPECT_EQ(TakeTrace(), (Lines{"scaled", "unscaled"}));
    EXPECT_EQ(ScaleTimerComponentSystem::GetDeltaNow(ScaledTimer()), TimeHelper::ClientFrameTime());
}

}  // namespace
}  // namespace game

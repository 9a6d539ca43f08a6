/*
 * Tests the rules of tasks, cancellation tokens and object waits. A source task is created by
 * hand, coroutines wait on it, and the test completes it to see what resumes and when. Some tests
 * do without a framework, since completion resumes the waiting code directly; those about quitting
 * and object waits start one.
 */
#include "core/events/object_wait.h"
#include "core/tasks/ko_task_helper.h"
#include "tests/support/bare_framework.h"
#include "tests/support/traced_test.h"

namespace game {
namespace {

using TaskTest = TracedTest;

// The trace comes before the first wait, so it shows that the body begins with the call itself.
KoTask<int> Doubled(KoTask<int> source) {
    Trace("started");
    co_return 2 * co_await source;
}

KoVoid TraceResult(KoTask<int> task) { Trace(std::to_string(co_await task)); }

std::exception_ptr Failure(const char* text) { return std::make_exception_ptr(std::runtime_error(text)); }

TEST_F(TaskTest, StartsAtOnceAndResumesInsideTheCompletingCall) {
    const auto source = KoTask<int>::Create();
    TraceResult(Doubled(source));
    EXPECT_THAT(FailureOf([&] { source.GetResult(); }), testing::StartsWith("KTask does not allow call GetResult"));
    // The whole chain runs inside this call, with no frame in between: 2 * 21 = 42 is already
    // traced when it returns.
    source.SetResult(21);
    EXPECT_EQ(TakeTrace(), (Lines{"started", "42"}));
    EXPECT_EQ(FailureOf([&] { source.SetResult(1); }), "TaskT_TransitionToFinal_AlreadyCompleted");
}

TEST_F(TaskTest, AFailureNobodyAwaitsIsLoggedOnce) {
    const auto source = KoTask<int>::Create();
    // The failure passes through both levels but is logged once, at the outer task that nobody
    // awaits.
    Doubled(Doubled(source)).Coroutine();
    source.SetException(Failure("broken"));
    EXPECT_EQ(TakeTrace(), (Lines{"started", "started", "error: broken"}));
}

TEST_F(TaskTest, CombinedWaitsCountFailuresAsFinished) {
    EXPECT_TRUE(KoTaskHelper::WaitAll({}).IsCompleted());
    const std::vector all{KoTask<>::Create(), KoTask<>::Create()};
    const auto both = KoTaskHelper::WaitAll(all);
    // A failed task counts as finished. Its error is logged, and the combined wait ends without
    // throwing when the other one completes.
    all[1].SetException(Failure("second"));
    EXPECT_FALSE(both.IsCompleted());
    all[0].SetResult();
    EXPECT_NO_THROW(both.GetResult());
    EXPECT_EQ(TakeTrace(), Lines{"error: second"});

    const std::vector any{KoTask<>::Create(), KoTask<>::Create()};
    const auto either = KoTaskHelper::WaitAny(any);
    any[1].SetResult();
    EXPECT_TRUE(either.IsCompleted());
    // The task that lost the race may still finish afterwards without disturbing the completed
    // wait.
    any[0].SetResult();
}

TEST_F(TaskTest, ATokenCancelsOnceEvenWhenACallbackReplacesIt) {
    auto token = KoCancellationToken::Create();
    const auto original = token;
    // The callback replaces the very variable Cancel was called on, so the cancellation must not
    // depend on that variable to reach the remaining callbacks.
    token.Add([&] { token = KoCancellationToken::Create(); });
    token.Remove(token.Add([] { Trace("removed"); }));
    token.Add([] { Trace("kept"); });
    token.Cancel();
    // A copy shares the state of the token, so this is a second cancellation and runs no callback
    // again.
    original.Cancel();
    EXPECT_EQ(TakeTrace(), Lines{"kept"});
    EXPECT_THROW(original.Add([] {}), std::logic_error);
    EXPECT_FALSE(KoTaskHelper::IsCancel({}));
}

TEST_F(TaskTest, RoutinesStillWaitingAtQuitAreFreedAndNeverResumed) {
    const auto source = KoTask<int>::Create();
    {
        const BareFramework game;
        TraceResult(Doubled(source));
    }
    // Completed after the framework is gone. The routines were freed with it, so no result is
    // traced.
    source.SetResult(1);
    EXPECT_EQ(TakeTrace(), Lines{"started"});
}

struct Knock {
    int Error = 0;
};

TEST_F(TaskTest, AnObjectWaitEndsBySignalCancellationOrDisposal) {
    const BareFramework game;
    auto& waits = Root::Scene().Require<ObjectWait>();
    // Nobody is waiting yet, and the signal is not kept: the wait started next is still open.
    ObjectWaitSystem::Notify(waits, Knock{});
    const auto signalled = ObjectWaitSystem::Wait<Knock>(waits);
    EXPECT_FALSE(signalled.IsCompleted());
    // One wait at a time is allowed for a type, so a second one fails while the first goes on.
    EXPECT_THROW(ObjectWaitSystem::Wait<Knock>(waits).GetResult(), std::invalid_argument);
    ObjectWaitSystem::Notify(waits, Knock{});
    // The Error field tells how a wait ended. Cancellation and disposal also complete the task
    // with a result instead of throwing.
    EXPECT_EQ(signalled.GetResult().Error, WaitTypeError::Success);

    const auto token = KoCancellationToken::Create();
    const auto cancelled = ObjectWaitSystem::Wait<Knock>(waits, token);
    token.Cancel();
    EXPECT_EQ(cancelled.GetResult().Error, WaitTypeError::Cancel);

    const auto abandoned = ObjectWaitSystem::Wait<Knock>(waits);
    waits.Dispose();
    EXPECT_EQ(abandoned.GetResult().Error, WaitTypeError::Destroy);
}

}  // namespace
}  // namespace game

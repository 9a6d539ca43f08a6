#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "core/events/entity_event_system.h"
#include "core/time/timer_schedule.h"
#include "tests/support/bare_framework.h"

namespace game {
namespace {

// Times `step`, and counts what it allocates once it has run often enough to fill the pools.
void MeasureWarm(benchmark::State& state, const auto& step) {
    for (int i = 0; i < 1000; ++i) step();
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) step();
    const std::size_t allocations = bench::AllocationCount() - before;
    state.counters["allocations"] = double(allocations);
}

KoVoid WaitForEver(TimerSchedule* timers, std::int64_t period) {
    for (;;) co_await timers->WaitAsync(period, {});
}

// One iteration is one wait and its resumption, while 499 other routines wait.
void TimerWaitAmong500(benchmark::State& state) {
    constexpr int kRoutines = 500;
    std::int64_t now = 0;
    TimerSchedule timers([&now] { return now; });
    for (; now < kRoutines; ++now) WaitForEver(&timers, kRoutines);
    MeasureWarm(state, [&] {
        timers.Update();
        ++now;
    });
    DestroySuspendedRoutines();
}
BENCHMARK(TimerWaitAmong500);

struct Ping {
    int value;
};

void EventToSixHandlers(benchmark::State& state) {
    const BareFramework game([](TypeList& types) {
        for (int i = 0; i < 6; ++i) {
            types.Event(+[](EntityScene&, const Ping& ping) { benchmark::DoNotOptimize(ping.value); });
        }
    });
    EntityScene& scene = Root::Scene();
    MeasureWarm(state, [&] { EntityEventSystem::Publish(scene, Ping{1}); });
}
BENCHMARK(EventToSixHandlers);

}  // namespace
}  // namespace game

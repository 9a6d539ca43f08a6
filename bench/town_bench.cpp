// What the real game costs with the whole town open. A frame's logic and draw list may take 0.5 ms (2 ms at the 99th
// percentile) and 30 draw calls, and no window may take longer than a frame to open.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "config/config.h"
#include "core/events/entity_event_system.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/rasterizer.h"
#include "tests/support/viewless_game.h"
#include "tools/playtest/session.h"
#include "ui/kit/ui_component.h"

namespace game {
namespace {

template <class Work>
double MicrosecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

struct WholeTown : playtest::Session {
    WholeTown() {
        for (const DocProducer& row : Config().TbProducer.DataList()) {
            ViewlessGame::LevelTo(ViewlessGame::Open(row.Id), row.MaxLevel);
        }
        Restart(0);  // which leaves the popups of all those purchases behind
        Execute("look @line3");
        Wait(60);
        GetEngine().Draw();  // The first one opens the fonts, which belongs to the launch.
    }
};

void TownFrame(benchmark::State& state) {
    WholeTown town;
    std::vector<double> frames;
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        frames.push_back(MicrosecondsOf([&] {
            town.Step();
            drawCalls = std::max(drawCalls, town.GetEngine().Draw().Batches().size());
        }));
    }
    std::ranges::sort(frames);
    state.counters["p99_us"] = frames[frames.size() * 99 / 100];
    state.counters["draw_calls"] = double(drawCalls);
}
BENCHMARK(TownFrame)->Iterations(7200)->Unit(benchmark::kMicrosecond);

void TownWithoutDrawing(benchmark::State& state) {
    WholeTown town;
    for (auto _ : state) town.Wait(1);
    state.counters["times_real_time"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(TownWithoutDrawing)->Iterations(300)->Unit(benchmark::kMicrosecond);

// In software, at the size of a usual window.
void TownFrameAgainstBareReplay(benchmark::State& state) {
    WholeTown town;
    town.SetSurfaceSize(540, 960);
    engine::Picture picture;
    double whole = 0;
    double replay = 0;
    for (auto _ : state) {
        const engine::DrawList* list = nullptr;
        whole += MicrosecondsOf([&] {
            town.Step();
            list = &town.GetEngine().Draw();
            Rasterize(*list, picture);
        });
        replay += MicrosecondsOf([&] { Rasterize(*list, picture); });
    }
    state.counters["whole_frame_us"] = whole / double(state.iterations());
    state.counters["whole_to_replay"] = whole / replay;
}
BENCHMARK(TownFrameAgainstBareReplay)->Iterations(120)->Unit(benchmark::kMicrosecond);

void TownQuitAndLaunch(benchmark::State& state) {
    WholeTown town;
    for (auto _ : state) {
        town.Restart(0);
        town.GetEngine().Draw();
    }
}
BENCHMARK(TownQuitAndLaunch)->Iterations(5)->Unit(benchmark::kMillisecond);

// The first show, which loads the template. Those that need a context are the small ones.
void FirstShowOfWindow(benchmark::State& state, const char* key) {
    WholeTown town;
    const auto windows = EntityEventSystem::GetTypes<IAUIEventHandler>();
    const TypeId id = (*std::ranges::find(windows, key, &IAUIEventHandler::WindowPath))->WindowID;
    for (auto _ : state) {
        Windows().ShowWindow(id).Coroutine();
        town.Step();
        town.GetEngine().Draw();
    }
}
BENCHMARK_CAPTURE(FirstShowOfWindow, book, "UI_Illustrated")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstShowOfWindow, store, "UI_InGameStore")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstShowOfWindow, research, "UI_Research")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstShowOfWindow, awards, "UI_Achievement")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game

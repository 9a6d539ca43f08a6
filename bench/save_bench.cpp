// The save of the packaged town with everything bought and at its top level.
#include <benchmark/benchmark.h>

#include "config/config.h"
#include "core/serialization/serialize_helper.h"
#include "model/save/save_io.h"
#include "tests/support/viewless_game.h"

namespace game {
namespace {

// Opens the producers in the order of the table and raises each to its own top level. The save
// returned belongs to the game, which must outlive the reference.
Save& PlayToTheEnd(ViewlessGame& game) {
    game.Start();
    for (const DocProducer& row : Config().TbProducer.DataList()) {
        ViewlessGame::LevelTo(ViewlessGame::Open(row.Id), row.MaxLevel);
    }
    return *SaveComponentSystem::GetCurrent(*SaveIOComponent::Instance().saveComponent);
}

void EncodeLateGameSave(benchmark::State& state) {
    ViewlessGame game;
    Save& save = PlayToTheEnd(game);
    for (auto _ : state) benchmark::DoNotOptimize(SerializeHelper::Serialize(save));
    // Encoded once more outside the timed loop, only to report the size.
    state.counters["bytes"] = static_cast<double>(SerializeHelper::Serialize(save).size());
}
BENCHMARK(EncodeLateGameSave)->Unit(benchmark::kMicrosecond);

void DecodeLateGameSave(benchmark::State& state) {
    ViewlessGame game;
    // Encoded once before the timing, so that the loop reads the same bytes in each iteration.
    const engine::Bytes bytes = SerializeHelper::Serialize(PlayToTheEnd(game));
    for (auto _ : state) {
        benchmark::DoNotOptimize(SerializeHelper::Deserialize<Save>(bytes));
        // Stands inside the timed loop, so its cost is part of the figure.
        Counted::FreeReleased();
    }
}
BENCHMARK(DecodeLateGameSave)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game

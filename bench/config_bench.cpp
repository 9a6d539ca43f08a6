#include <benchmark/benchmark.h>

#include "config/config_component.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"

namespace game {
namespace {

// Reading the files and decoding all of them, as at start-up. The budget is 5 ms.
void LoadAllTables(benchmark::State& state) {
    const engine::Engine engine;
    const Owned<ConfigComponent> config = Entity::CreateRestored<ConfigComponent>();
    for (auto _ : state) {
        ConfigComponentSystem::LoadText(*config, engine.GetAssets().ReadFolder("Configs"));
        benchmark::DoNotOptimize(config->tables);
    }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game

// What a frame costs the engine. The budget for a crowded scene is 1 ms, no allocation and 30 draw calls.
#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "engine/assets/assets.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/rasterizer.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60;
constexpr int kWalkers = 100;
constexpr int kSigns = 60;
constexpr int kObjects = 2000;

// 2,000 objects: 100 walking people and 60 texts, all in view, among the props of a town six screens tall.
class Crowd {
public:
    Crowd() {
        engine::Assets& assets = engine.GetAssets();
        assets.DefineTemplate("walker", R"(
SortingGroup: 0
+Root: {Skeleton: {rig: skeletons/person, skin: skater, animation: walk}}
)");
        assets.DefineTemplate("sign", R"(
Canvas: world
+Plate: {size: [220, 80], Image: ui/panel}
+Price: {size: [200, 60], Text: {text: "<sprite name=icons/coin> 12.5K", outline: ink}}
)");
        assets.DefineTemplate("prop", "{Sprite: streets/park/lamp, +Dish: {scale: 0.4, Sprite: dishes/cone}}");

        engine.GetScene().Create("Camera").Add<engine::Camera>();
        town = engine.GetScene().Create("Town");
        // Walkers take the indices 0 to 99 and signs 100 to 159; Scatter turns an index into a
        // place, so the numbers must differ for the places to differ.
        for (int i = 0; i < kWalkers; ++i) walkers_.push_back(&Scatter("walker", i, 28));
        for (int i = 0; i < kSigns; ++i) Scatter("sign", kWalkers + i, 28);
        // The loop ends on the scene's own count, to which the objects above already belong, so
        // the number of props follows from the templates. Their indices start at 200, past those
        // of the walkers and signs.
        for (int i = 0; engine.GetScene().ObjectCount() < kObjects; ++i) Scatter("prop", 2 * kWalkers + i, 180);
    }

    const engine::DrawList& RunFrame() {
        for (SceneObject* walker : walkers_) {
            const Vec3 at = walker->LocalPosition();
            // Two units a second, a thirtieth of a unit a frame. Past x = 8 a walker starts again
            // at -8, so it crosses the 16 units in about 480 frames.
            walker->SetLocalPosition({at.x > 8 ? -8 : at.x + 2 * kFrame, at.y, at.z});
        }
        engine.Step(kFrame);
        return engine.Draw();
    }

    // Declared before the handle, and so built before it and destroyed after it.
    engine::Engine engine;
    engine::Handle<SceneObject> town;

private:
    // Evenly but in no rows, and sorted by height on the screen as people are.
    SceneObject& Scatter(std::string_view path, int index, float height) {
        // The result lies from -0.5 to just under 0.5, and the same index gives the same place in
        // every run. Index 1 with stride 762 gives 762 / 1009 - 0.5 = 0.255, which times 16 is x =
        // 4.08.
        const auto spread = [&](int stride) { return float(index * stride % 1009) / 1009 - 0.5f; };
        SceneObject& object = engine.Instantiate(path, town);
        object.SetLocalPosition({spread(762) * 16, spread(575) * height, spread(575) * height});
        return object;
    }

    std::vector<SceneObject*> walkers_;
};

void MeasureFrames(benchmark::State& state, Crowd& crowd) {
    // At 60 frames a second this is ten seconds, longer than the eight that a walker needs to
    // cross, so each has jumped back to the left at least once before the timing starts.
    for (int frame = 0; frame < 600; ++frame) crowd.RunFrame();  // Until the buffers have their size.
    std::size_t allocations = 0, drawCalls = 0, quads = 0;
    for (auto _ : state) {
        // Read right around the frame, so that allocations of the benchmark loop itself stay out.
        // The sum covers the whole run, while draw calls are the worst frame's and quads the last
        // one's.
        const std::size_t before = bench::AllocationCount();
        const engine::DrawList& list = crowd.RunFrame();
        allocations += bench::AllocationCount() - before;
        drawCalls = std::max(drawCalls, list.Batches().size());
        quads = list.Quads().size();
    }
    state.counters["allocations"] = double(allocations);
    state.counters["draw_calls"] = double(drawCalls);
    state.counters["quads"] = double(quads);
}

void CrowdedFrame(benchmark::State& state) {
    Crowd crowd;
    MeasureFrames(state, crowd);
}
BENCHMARK(CrowdedFrame)->Unit(benchmark::kMicrosecond);

void CrowdOffScreen(benchmark::State& state) {
    Crowd crowd;
    // The people are children of the town and go on walking in its space, 8 units to either side
    // of it, so the shift changes what is in view but not what moves.
    crowd.town->SetLocalPosition({1000, 0});
    MeasureFrames(state, crowd);
}
BENCHMARK(CrowdOffScreen)->Unit(benchmark::kMicrosecond);

void CrowdInactive(benchmark::State& state) {
    Crowd crowd;
    // RunFrame still sets the walkers' positions through its own pointers, so that cost stays in
    // the figure.
    crowd.town->SetActive(false);
    MeasureFrames(state, crowd);
}
BENCHMARK(CrowdInactive)->Unit(benchmark::kMicrosecond);

// Without a graphics card, in a window that suits a 1080p display.
void CrowdInSoftware(benchmark::State& state) {
    Crowd crowd;
    crowd.engine.SetSurfaceSize(540, 960);
    // Drawn once, after the surface has its size. The engine takes no further step, so the loop
    // times the rasterizer alone on one unchanged list.
    const engine::DrawList& list = crowd.RunFrame();
    engine::Picture picture;
    for (auto _ : state) Rasterize(list, picture);
}
BENCHMARK(CrowdInSoftware)->Unit(benchmark::kMillisecond);

}  // namespace

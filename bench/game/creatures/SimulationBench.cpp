#include "game/debug/TarnDebugCheats.h"
#include "support/game/TestCreatures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace Tarn {

namespace {

using Testing::TestCreatures;
using Testing::TestEngine;

constexpr int kSide = 160;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kWarmUpFrames = 600;
constexpr int kMeasuredFrames = 1200;

void BeginWideIsland() {
    if (Game::doesInstanceExist())
        return;
    // With room for none, nobody splits.
    TestCreatures::BeginCreatures(
        {.island = {.content = {{"Wide.scene", TestCreatures::OpenMeadowScene(kSide)}}, .scene = "Wide.scene"},
         .maxActiveQuimbles = 0});
    TarnDebugCheats::NO_QUIMBLE_DEATH_BY_HUNGER = true;
}

/// About five cells for each creature, whatever their number. They come at different times, as when they are born.
void Populate(int count) {
    QuimbleManager& quimbles = TestCreatures::quimbles();
    for (const Ref<Quimble>& quimble : quimbles.GetAllActiveQuimbles().ToList())
        quimbles.DeleteQuimble(*quimble, false);
    const float radius = 1.2F * Math::Sqrt(static_cast<float>(count));
    for (int frame = 1; frame <= kWarmUpFrames; ++frame) {
        while (quimbles.GetActiveCount() < std::min(count, 2 * count * frame / kWarmUpFrames))
            TestCreatures::SpawnQuimble(QuimbleManager::GetRandomSpawnPos(Vector3::zero, radius, true));
        TestEngine::Step(1, kFrameSeconds);
    }
}

/// A whole frame without drawing. Its time includes waiting for the workers' searches; its CPU time does not.
void SimulateFrame(benchmark::State& state) {
    BeginWideIsland();
    Populate(static_cast<int>(state.range(0)));

    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        TestEngine::Step(1, kFrameSeconds);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

BENCHMARK(SimulateFrame)->Arg(64)->Arg(512)->Arg(4096)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Tarn

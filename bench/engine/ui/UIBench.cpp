#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/Allocations.h"
#include "support/TestDrawing.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Engine {
namespace {

using Testing::TestEngine;

constexpr std::size_t kTextLength = 2048;

void Prepare() {
    [[maybe_unused]] static const bool isPrepared = [] {
        Testing::MountContent("content");
        Testing::MountContent("tests/engine/ui/fixtures");
        Testing::StartDrawing({1280, 720});
        return true;
    }();
}

/// Times whole frames without the driver's share, and counts what they allocate and lay out. `own_cpu_ms` is the
/// main thread's processor time in a frame outside the driver's calls: unlike the time, it does not grow while the
/// thread waits for a core.
void MeasureFrames(benchmark::State& state, const std::function<void()>& beforeEach) {
    const std::int64_t allocations = Testing::AllocationCount();
    const int layouts = Layout::rebuildCount();
    double ownSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double threadStart = Platform::threadSeconds();
        beforeEach();
        TestEngine::Step();
        const std::chrono::duration<double> whole = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(whole.count() - Graphics::statistics().driverSeconds);
        ownSeconds += Platform::threadSeconds() - threadStart - Graphics::statistics().driverThreadSeconds;
    }
    // Before the counters, whose entries are allocated too.
    const auto allocated = static_cast<double>(Testing::AllocationCount() - allocations);
    state.counters["own_cpu_ms"] = ownSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["allocations"] = {allocated, benchmark::Counter::kAvgIterations};
    state.counters["layouts"] = Layout::rebuildCount() - layouts;
    state.counters["drawCalls"] = Graphics::statistics().drawCalls;
}

/// The last letters of a text are revealed, one in each frame, which is when most is drawn. Budget: 0.3 ms.
void Typewriter(benchmark::State& state) {
    Prepare();
    std::string whole;
    for (int day = 1; whole.size() < kTextLength; ++day)
        whole += Format("On day {0} the little ones gathered by the water and sang until the sun went down. ", day);
    SceneObject& screen = TestEngine::Spawn(R"({"canvas": {}, "children": [{"text": {"size": 20}, "fit": "Height"}]})");
    Text& text = *screen.GetComponentInChildren<Text>();
    text.setText(whole);
    TestEngine::Step(3);

    std::size_t revealed = whole.size() - state.max_iterations;
    std::string shown;
    MeasureFrames(state, [&] {
        shown.assign(whole, 0, ++revealed).append("_<color=#0000>").append(whole, revealed).append("</color>");
        text.setText(shown);
    });
    DestroyNow(screen);
}
BENCHMARK(Typewriter)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

/// The gallery under a resting mouse, with that many hidden copies of it. Budget: no layout and no allocation.
void StillScreen(benchmark::State& state) {
    Prepare();
    SceneObject& screen = Instantiate(*Assets::Load<SceneObject>("Gallery.template"));
    const SceneObject& page = screen.transform().GetChild(0).sceneObject();
    for (int i = 0; i < state.range(0); ++i)
        Instantiate(page, &screen.transform()).AddComponent<Canvas>().setEnabled(false);
    Input::Post(InputEvents::MouseMove{{100, 580}});
    TestEngine::Step(10);

    MeasureFrames(state, [] {});
    DestroyNow(screen);
}
BENCHMARK(StillScreen)->Arg(0)->Arg(45)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine

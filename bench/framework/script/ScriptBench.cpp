/*
 * Times loading a script from its text and passing control through it. Both benchmarks share the
 * one script that Chain builds on first use, a row of 200 nodes, and report their throughput in
 * nodes.
 */
#include "engine/assets/Assets.h"
#include "framework/runtime/ThreadHelper.h"
#include "framework/script/BrindleScript.h"
#include "framework/script/nodes/SourcesAndSinks.h"
#include "support/Allocations.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace BrindleTools {
namespace {

using namespace Testing;

constexpr int kNodeCount = 200;

/// A chain of branches, each with a stored value, that leads nowhere.
BrindleScript& Chain() {
    static BrindleScript& script = []() -> BrindleScript& {
        std::string steps;
        // Starting at 1 gives 199 branches; the Redirect with an empty list makes the 200th node
        // and also follows the last comma, which keeps the JSON valid.
        for (int i = 1; i < kNodeCount; ++i)
            steps += R"({"node": "Branch", "Condition": true}, )";
        AddContent({{"Chain.script", R"({"steps": [)" + steps + R"({"node": "Redirect", "then": []}]})"}});
        return *Assets::Load<BrindleScript>("Chain.script");
    }();
    return script;
}

void LoadScriptText(benchmark::State& state) {
    BrindleScript& script = Chain();
    for (auto _ : state) {
        script.DeserializeImmediately(true);
        ThreadHelper::Update();
        // Frees what the reload destroyed within the same iteration, so memory does not pile up
        // and its release is part of the measured time.
        Lifetime::FreeDestroyed();
    }
    state.SetItemsProcessed(state.iterations() * kNodeCount);
}
BENCHMARK(LoadScriptText)->Unit(benchmark::kMillisecond);

void PassControl(benchmark::State& state) {
    BrindleScript& script = Chain();
    const Shared<Execution> execution = MakeShared<Execution>(script, script.context());
    ExecutionOutputPort& start = *script.GetStartNode()->node()->GetExecutionOutputPorts().front();
    // One pass before the count is taken keeps allocations made only on the first run out of the
    // average.
    start.ExecuteNext(*execution);

    const std::int64_t before = AllocationCount();
    for (auto _ : state)
        start.ExecuteNext(*execution);
    state.counters["allocations"] = {static_cast<double>(AllocationCount() - before),
                                     benchmark::Counter::kAvgIterations};
    state.SetItemsProcessed(state.iterations() * kNodeCount);
}
BENCHMARK(PassControl)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace BrindleTools

/*
 * Builds the one story game that benchmarks here and elsewhere share, and times idle loading
 * services and a progress condition in it. StartStory must come before the game's services or
 * states are used; calls after the first cost next to nothing.
 */
#include "BenchStory.h"
#include "framework/instancing/AssetService.h"
#include "framework/instancing/ZoneService.h"
#include "framework/state/ProgressManager.h"
#include "framework/state/ProgressStateCondition.h"
#include "support/Allocations.h"
#include "support/framework/TestStory.h"

#include <benchmark/benchmark.h>

namespace BrindleTools {
namespace {

using namespace Testing;

constexpr int kStateCount = 50;

/// A game that is halfway through a map.
struct Story : TestEngine, TestStory {
    Story() {
        std::string states;
        // Chains the states: "0" leads to "1" and so on up to "49" to "50", and the null entry for
        // "50" ends the map.
        for (int i = 0; i < kStateCount; ++i)
            states += Format(R"("{0}": "{1}", )", i, i + 1);
        AddContent({{"Tale.progress", Labelled(Format(R"("states": {{ {0} "{1}": null }})", states, kStateCount))},
                    {"Story.variables", R"({ "variables": { "day": 3 } })"}});
        BootStory();
        BeginGame();
        // Sets state "25", which needs the game begun and the map already added as content.
        manager<ProgressManager>().SetState(State("Tale.progress", ToText(kStateCount / 2)));
    }
};

void IdleLoadingServices(benchmark::State& state) {
    StartStory();
    const ServiceLocator& services = Story::services();
    RunWithoutAllocating(state, [&] {
        services.GetSceneLoadingService()->Update(0);
        services.GetZoneService()->Update(0);
        services.GetAssetService()->Update(0);
    });
}
BENCHMARK(IdleLoadingServices);

void EvaluateProgressCondition(benchmark::State& state) {
    StartStory();
    // Asks about "50", the end of the chain, while the game stands at "25". The condition is built
    // outside the measured part.
    const Own<ProgressStateCondition> condition = Make<ProgressStateCondition>(
        ProgressStateConditionType::HasBeenToState, Story::State("Tale.progress", ToText(kStateCount)));
    RunWithoutAllocating(state, [&] { benchmark::DoNotOptimize(condition->Evaluate()); });
}
BENCHMARK(EvaluateProgressCondition);

} // namespace
} // namespace BrindleTools

void Testing::StartStory() {
    // A static local, so the game is begun on the first call and kept until the program ends.
    static const BrindleTools::Story story;
}

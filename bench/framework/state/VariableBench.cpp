/*
 * Times reading through a thousand references to one shared variable, and writing it while they
 * all exist. Both benchmarks resolve the references beforehand, so only the access itself is
 * measured.
 */
#include "BenchStory.h"
#include "framework/instancing/Game.h"
#include "framework/state/SharedVariableReference.h"
#include "support/Allocations.h"
#include "support/framework/TestGame.h"

#include <benchmark/benchmark.h>

namespace BrindleTools {
namespace {

constexpr std::size_t kCreatureCount = 1000;

/// One for each creature, all of them resolved.
std::vector<SharedIntReference> ReferencesInAGame() {
    Testing::StartStory();
    // Makes a thousand copies of one reference to "day" in the Story bank; each copy is then
    // initialized by itself.
    std::vector references(kCreatureCount, SharedIntReference("Story.day"));
    for (const SharedIntReference& reference : references)
        reference.Init();
    return references;
}

void ReadAThousandReferences(benchmark::State& state) {
    const std::vector<SharedIntReference> references = ReferencesInAGame();
    Testing::RunWithoutAllocating(state, [&] {
        for (const SharedIntReference& reference : references)
            benchmark::DoNotOptimize(reference.value());
    });
}
BENCHMARK(ReadAThousandReferences);

void WriteAVariableWithAThousandReferences(benchmark::State& state) {
    const std::vector<SharedIntReference> references = ReferencesInAGame();
    // Flips the lowest bit, so 3 becomes 2 and then 3 again: each write really changes the value.
    Testing::RunWithoutAllocating(state, [&] { references[0].setValue(references[0].value() ^ 1); });
}
BENCHMARK(WriteAVariableWithAThousandReferences);

} // namespace
} // namespace BrindleTools

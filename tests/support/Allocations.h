#pragma once

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Testing {

/// How often this thread has called `operator new`. Only benchmarks have it: the sanitizers need their own allocator.
std::int64_t AllocationCount();

/// Times `work`, and logs an error if it allocates.
template <class Work>
void RunWithoutAllocating(benchmark::State& state, Work work) {
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = AllocationCount();
        work();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0)
        Engine::Log::Error(Engine::Format("There were {0} allocations where none is allowed.", allocations));
}

} // namespace Testing

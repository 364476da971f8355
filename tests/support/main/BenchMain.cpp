// The benchmarks of a program share one running engine, so each removes what it has put into the world.

#include "support/Allocations.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocationCount = 0;

} // namespace

void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

std::int64_t Testing::AllocationCount() {
    return allocationCount;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    Testing::UseTemporaryDataFolder();
    const Testing::TestEngine engine;
    benchmark::RunSpecifiedBenchmarks();
    return Engine::Log::errorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

#pragma once

#include <cstdint>

namespace Testing {

/// How often this thread has called `operator new`. Only benchmarks have it: the sanitizers need their own allocator.
std::int64_t AllocationCount();

} // namespace Testing

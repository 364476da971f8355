/*
 * Feeds each libFuzzer input to the round-trip check with logging silenced, and aborts on failure
 * so that the fuzzer reports it.
 */
#include "engine/core/Log.h"
#include "fuzz/SaveRoundTrip.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetSink([](const Engine::LogMessage&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    if (!Testing::SurvivesRoundTrip({bytes, size}))
        std::abort();
    Engine::Lifetime::FreeDestroyed();
    return 0;
}

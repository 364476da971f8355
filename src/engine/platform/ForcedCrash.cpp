/*
 * Logs the chosen category and then ends the process by a raised signal, a call into the language
 * runtime or a plain abort.
 */
#include "engine/platform/ForcedCrash.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <csignal>
#include <cstdlib>
#include <exception>

extern "C" [[noreturn]] void __cxa_pure_virtual();

namespace Engine {

DESCRIBE_ENUM(ForcedCrashCategory, AccessViolation, FatalError, Abort, PureVirtualFunction, RuntimeAbort);

void ForceCrash(ForcedCrashCategory category) {
    Log::Error(Format("Forcing a crash: {0}", category));
    switch (category) {
    case ForcedCrashCategory::AccessViolation: std::raise(SIGSEGV); break;
    case ForcedCrashCategory::FatalError: Log::Error("Fatal error"); break;
    case ForcedCrashCategory::Abort: break;
    // Needs no `break`, as the function is declared never to return.
    case ForcedCrashCategory::PureVirtualFunction: __cxa_pure_virtual();
    case ForcedCrashCategory::RuntimeAbort: std::terminate();
    }
    // Also reached from the first case if a handler for SIGSEGV returns.
    std::abort();
}

} // namespace Engine

#pragma once

namespace Engine {

/// The ways in which a developer can make the process fail on purpose, to test crash reporting.
enum class ForcedCrashCategory {
    /// A read through an invalid address.
    AccessViolation,
    /// An error that the program reports as fatal before it ends.
    FatalError,
    Abort,
    /// A call of a function that has no body.
    PureVirtualFunction,
    /// The language runtime gives up, as on an exception that nothing catches.
    RuntimeAbort,
};

/// Ends the process abnormally in that way. It never returns.
[[noreturn]] void ForceCrash(ForcedCrashCategory category);

} // namespace Engine

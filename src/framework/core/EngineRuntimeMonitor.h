#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Event.h"
#include "framework/Prelude.h"

namespace BrindleTools {

/// Tells long-lived objects when to drop what they have cached from an earlier run. Main thread only.
class EngineRuntimeMonitor {
    REFLECTED(EngineRuntimeMonitor);

public:
    /// Fired once, as the engine starts.
    static inline Event<> onRuntimeInitializeOnLoad;

    /// Only an editor would fire these.
    static inline Event<> onExitingPlayMode;
    static inline Event<> onEnteredPlayMode;
    static inline Event<> onExitingEditMode;
    static inline Event<> onEnteredEditMode;
};

} // namespace BrindleTools

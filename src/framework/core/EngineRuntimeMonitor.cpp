/*
 * Raises `onRuntimeInitializeOnLoad` from a reflected method marked `RunAtStart`, so no direct
 * call to it is needed.
 */
#include "framework/core/EngineRuntimeMonitor.h"

#include "engine/scene/Frame.h"
#include "framework/runtime/ActionHelper.h"

namespace BrindleTools {

DESCRIBE(EngineRuntimeMonitor) {
    type.Method("RaiseRuntimeInitializeOnLoad", [] { ActionHelper::FireAction(onRuntimeInitializeOnLoad); })
        .With(RunAtStart{});
}

} // namespace BrindleTools

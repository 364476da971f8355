/*
 * Gives a graph player its scene context from construction until destruction, and fixes the order
 * of its awakening.
 */
#include "framework/core/GraphPlayer.h"

#include "engine/platform/Platform.h"
#include "framework/state/SceneContext.h"

namespace BrindleTools {

DESCRIBE(GraphPlayerBase) {
    type.Field("_sceneContext", &GraphPlayerBase::_sceneContext).Formerly("objectContext");
}

GraphPlayerBase::GraphPlayerBase() : _sceneContext(MakeShared<SceneContext>()) {}

void GraphPlayerBase::Validate() {
    if (!Platform::isPlaying())
        ValidateInternal();
}

void GraphPlayerBase::BWOnDestroy() {
    // The member is already null while the context is cleared, so a repeated call does nothing.
    if (const Shared<SceneContext> context = std::exchange(_sceneContext, nullptr))
        context->Clear();
}

void GraphPlayerBase::BWAwake() {
    // Deserializing comes first so that the derived class's awake step can use what it loaded.
    DeserializeOnAwake();
    BWAwakeInternal();
}

} // namespace BrindleTools

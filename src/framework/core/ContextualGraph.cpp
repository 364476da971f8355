/*
 * Registers the context as a serialized field and gives each new graph one of its own, so
 * `context()` has something to answer from the start.
 */
#include "framework/core/ContextualGraph.h"

#include "framework/state/SceneContext.h"

namespace BrindleTools {

DESCRIBE(ContextualGraph) {
    type.Field("_sceneContext", &ContextualGraph::_sceneContext);
}

ContextualGraph::ContextualGraph() : _sceneContext(MakeShared<SceneContext>()) {}

} // namespace BrindleTools

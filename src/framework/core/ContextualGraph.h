#pragma once

#include "framework/core/SerializableGraph.h"

namespace BrindleTools {

class SceneContext;

/// A graph that declares object slots, and binds some of them itself.
class ContextualGraph : public SerializableGraph {
    REFLECTED(ContextualGraph, SerializableGraph);

public:
    ContextualGraph();

    const Shared<SceneContext>& context() const { return _sceneContext; }

    /// Brings the slots, and then the context, in step with the nodes.
    virtual void UpdateSceneContext() = 0;
    virtual void UpdateObjectSlots() = 0;

private:
    Shared<SceneContext> _sceneContext;
};

} // namespace BrindleTools
